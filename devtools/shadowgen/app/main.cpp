// shadowgen: redraws the packaged drop-shadow image.
//   shadowgen [--out RESOURCES]
// Run from the repository root; the default is resources.
#include "devtools/common/GeneratorMain.h"
#include "devtools/shadowgen/ShadowGenerator.h"

int main(int argc, char** argv) { return devtools::runGenerator(argc, argv, "shadowgen", "Textures", shadowgen::writeAll); }
