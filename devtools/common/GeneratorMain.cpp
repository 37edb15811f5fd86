/*
 * Checks the whole command line before calling the generator, then turns its result into a message
 * and an exit code.
 */
#include "devtools/common/GeneratorMain.h"

#include <iostream>

namespace devtools {

int runGenerator(int argc, char** argv, const std::string& name, const std::string& folder, const WriteResources& write) {
    std::filesystem::path out = "resources";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A last --out without a folder falls through to the usage text; given twice, the later
        // folder wins.
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: " << name << " [--out RESOURCES]\n";
            return 2;
        }
    }
    std::string error;
    if (!write(out, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "wrote " << (out / folder).string() << "\n";
    return 0;
}

}  // namespace devtools
