// puzzlegen: regenerates the packaged puzzles, stage sets and chords from the catalogue.
//   puzzlegen [--catalogue FILE] [--out RESOURCES] [--only TEXT] [--dry-run]
// Run from the repository root; defaults are devtools/puzzlegen/catalogue.json and resources.
#include <fstream>
#include <iostream>
#include <string>

#include "devtools/puzzlegen/ContentBuilder.h"

int main(int argc, char** argv) {
    std::string catalogue = "devtools/puzzlegen/catalogue.json", out = "resources", only;
    bool dryRun = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--catalogue") catalogue = value();
        else if (a == "--out") out = value();
        else if (a == "--only") only = value();
        else if (a == "--dry-run") dryRun = true;
        else {
            std::cerr << "usage: puzzlegen [--catalogue FILE] [--out RESOURCES] [--only TEXT] [--dry-run]\n";
            return 2;
        }
    }
    std::ifstream in(catalogue);
    if (!in) {
        std::cerr << "cannot open " << catalogue << "\n";
        return 1;
    }
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(in, nullptr, true, true);
    } catch (const std::exception& e) {
        std::cerr << catalogue << ": " << e.what() << "\n";
        return 1;
    }
    // A catalogue member of the wrong type or missing throws from the reader.
    try {
        ContentBuilder builder(std::move(json));
        const bool built = builder.build(only, std::cout);
        if (!built) return 1;
        if (!dryRun && !builder.write(out, std::cout)) return 1;
    } catch (const std::exception& e) {
        std::cerr << catalogue << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
