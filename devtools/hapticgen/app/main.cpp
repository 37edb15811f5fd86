// hapticgen: regenerates the packaged haptics records.
//   hapticgen [--out RESOURCES]
// Run from the repository root; the default is resources.
#include <iostream>
#include <string>

#include "devtools/hapticgen/HapticGenerator.h"

int main(int argc, char** argv) {
    std::string out = "resources";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: hapticgen [--out RESOURCES]\n";
            return 2;
        }
    }
    std::string error;
    if (!hapticgen::writeAll(out, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "wrote " << out << "/Haptics\n";
    return 0;
}
