/*
 * Reads the pictured puzzles from the catalogue and builds their picture paths.
 */
#include "devtools/puzzlegen/ReportPictures.h"

std::vector<std::string> ReportPictures::listed(const nlohmann::ordered_json& catalogue) {
    std::vector<std::string> files;
    if (catalogue.contains("pictures"))
        for (const auto& f : catalogue.at("pictures")) files.push_back(f.get<std::string>());
    return files;
}

std::string ReportPictures::name(View view) { return view == View::Front ? "front" : "three-quarter"; }

// File "a" from the front gives ReportPictures/a_front.png; `name` therefore also decides file
// names.
std::string ReportPictures::path(const std::string& file, View view) {
    return std::string(kFolder) + "/" + file + "_" + name(view) + ".png";
}
