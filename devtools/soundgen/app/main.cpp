// soundgen: regenerates the packaged sound effects and their clip table.
//   soundgen [--out RESOURCES]
// Run from the repository root; the default is resources.
#include "devtools/common/GeneratorMain.h"
#include "devtools/soundgen/SoundGenerator.h"

int main(int argc, char** argv) { return devtools::runGenerator(argc, argv, "soundgen", "Sounds", soundgen::writeAll); }
