// hapticgen: regenerates the packaged haptics records.
//   hapticgen [--out RESOURCES]
// Run from the repository root; the default is resources.
#include "devtools/common/GeneratorMain.h"
#include "devtools/hapticgen/HapticGenerator.h"

int main(int argc, char** argv) { return devtools::runGenerator(argc, argv, "hapticgen", "Haptics", hapticgen::writeAll); }
