// The puzzles the generation report shows in pictures (the catalogue's "pictures": puzzle
// files), the views of each and where their PNGs lie beside the report. `puzzlegen` links
// them from the report; `puzzlepictures` draws them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ReportPictures {
public:
    enum class View { Front, ThreeQuarter };
    static constexpr std::array<View, 2> kViews{View::Front, View::ThreeQuarter};
    static constexpr const char* kFolder = "ReportPictures";  // under resources/, beside the report

    // The listed puzzle files, in the catalogue's order; none when it lists none.
    static std::vector<std::string> listed(const nlohmann::ordered_json& catalogue);
    // The view's words in the report: "front", "three-quarter".
    static std::string name(View view);
    // The picture of a puzzle file from a view, relative to resources/ (and to the report).
    static std::string path(const std::string& file, View view);
};
