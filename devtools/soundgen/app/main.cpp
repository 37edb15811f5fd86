// soundgen: regenerates the packaged sound effects and their clip table.
//   soundgen [--out RESOURCES]
// Run from the repository root; the default is resources.
#include <iostream>
#include <string>

#include "devtools/soundgen/SoundGenerator.h"

int main(int argc, char** argv) {
    std::string out = "resources";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: soundgen [--out RESOURCES]\n";
            return 2;
        }
    }
    std::string error;
    if (!soundgen::writeAll(out, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "wrote " << out << "/Sounds\n";
    return 0;
}
