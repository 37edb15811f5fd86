// puzzlepictures: draws the pictures the generation report links, off-screen.
//   puzzlepictures [--out RESOURCES]
// Run from the repository root after puzzlegen; the default is resources. Reads the list
// from devtools/puzzlegen/catalogue.json and each puzzle from RESOURCES/Puzzles.
#include "devtools/common/GeneratorMain.h"
#include "devtools/puzzlepictures/ShapePictures.h"

int main(int argc, char** argv) {
    return devtools::runGenerator(argc, argv, "puzzlepictures", ReportPictures::kFolder,
                                  [](const std::filesystem::path& resources, std::string& error) {
                                      return ShapePictures::writeAll("devtools/puzzlegen/catalogue.json", resources, error);
                                  });
}
