// puzzlegen: regenerates the packaged puzzles, stage sets, chords and generation report.
//   puzzlegen [--catalogue FILE] [--materials FILE] [--out RESOURCES] [--only TEXT] [--dry-run]
// Run from the repository root; defaults are devtools/puzzlegen/catalogue.json,
// resources/PieceMaterials/PieceMaterials.json and resources.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "devtools/puzzlegen/ContentBuilder.h"

namespace {

// The file's JSON (comments allowed); nothing, with the reason on stderr, when it cannot be read.
std::optional<nlohmann::ordered_json> readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot open " << path << "\n";
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(in, nullptr, true, true);
    } catch (const std::exception& e) {
        std::cerr << path << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string catalogue = "devtools/puzzlegen/catalogue.json", materials = "resources/PieceMaterials/PieceMaterials.json",
                out = "resources", only;
    bool dryRun = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--catalogue") catalogue = value();
        else if (a == "--materials") materials = value();
        else if (a == "--out") out = value();
        else if (a == "--only") only = value();
        else if (a == "--dry-run") dryRun = true;
        else {
            std::cerr << "usage: puzzlegen [--catalogue FILE] [--materials FILE] [--out RESOURCES] [--only TEXT] [--dry-run]\n";
            return 2;
        }
    }
    auto json = readJson(catalogue);
    auto materialJson = readJson(materials);
    if (!json || !materialJson) return 1;
    // A member of the wrong type or missing throws from the reader.
    try {
        ContentBuilder builder(std::move(*json), ContentBuilder::materialColours(*materialJson));
        const bool built = builder.build(only, std::cout);
        if (!built) return 1;
        if (!dryRun && !builder.write(out, std::cout)) return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
