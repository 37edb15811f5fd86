// Builds the game's packaged puzzle content from the catalogue (devtools/puzzlegen/
// catalogue.json): every stage set with its stages and levels, the built-in puzzles,
// the chords files, each puzzle cut by its rules and seed and measured. Writing replaces
// the files under resources/Puzzles, resources/StageSets and resources/PuzzleAudio, and
// the generation report.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/puzzlegen/PieceCutter.h"
#include "devtools/puzzlegen/PuzzleDocument.h"
#include "devtools/puzzlegen/DifficultyMeasure.h"

struct BuiltPuzzle {
    std::string file;  // resource name under Puzzles/
    PuzzleDocument document;
    CutResult cut;
    PuzzleMeasure measure;
    std::vector<std::string> chord;
    std::vector<std::string> menuNotes;
};

class ContentBuilder {
public:
    // `materialColours`: each material key (lower case) with the colour it gives a piece.
    ContentBuilder(nlohmann::ordered_json catalogue, std::map<std::string, std::string> materialColours)
        : _catalogue(std::move(catalogue)), _materialColours(std::move(materialColours)) {}

    // The key and colour of each entry of the packaged piece material catalogue.
    static std::map<std::string, std::string> materialColours(const nlohmann::ordered_json& pieceMaterials);

    // Builds and measures every puzzle (or those whose file name contains `only`). False
    // when a puzzle cannot be built; the report says which.
    bool build(const std::string& only, std::ostream& report);
    // Writes what `build` made; stage sets and chords only after a full build. False, with
    // the file named in the report, at the first folder or file that cannot be written.
    bool write(const std::filesystem::path& resources, std::ostream& report) const;

    const std::vector<BuiltPuzzle>& puzzles() const { return _puzzles; }
    // The built puzzles of a stage (set index, stage index) in play order: easiest first.
    // The built-ins are the stage 0 of the set past the last.
    const std::vector<std::string>& playOrder(std::size_t set, std::size_t stage) const { return _order.at(set).at(stage); }
    // The generation report (resources/GenerationReport.md): per stage, each level's size,
    // pieces, largest piece, placements, solutions, search nodes, D and stated difficulty;
    // then the pictures of the puzzles the catalogue lists under "pictures".
    std::string generationReport() const;

    // A stable 16-character id of capitals and digits for a resource name.
    static std::string idFor(const std::string& file);

private:
    nlohmann::ordered_json _catalogue;
    std::map<std::string, std::string> _materialColours;
    std::vector<BuiltPuzzle> _puzzles;
    std::vector<std::vector<std::vector<std::string>>> _order;  // [set][stage]: files in play order; last: built-ins
    bool _complete = false;

    const BuiltPuzzle* find(const std::string& file) const;
    // One puzzle from its catalogue entry; `rules` are the merged cut rules as JSON.
    bool buildPuzzle(const nlohmann::ordered_json& entry, const nlohmann::ordered_json& rules, BuiltPuzzle& out,
                     std::string& error) const;
    // The chord and menu notes of the level at `levelIndex` of a stage in `key`.
    static void setNotes(BuiltPuzzle& puzzle, const std::string& key, int levelIndex);
};
