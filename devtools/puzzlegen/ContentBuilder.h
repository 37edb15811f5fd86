// Builds the game's packaged puzzle content from the catalogue (devtools/puzzlegen/
// catalogue.json): every stage set with its stages and levels, the built-in puzzles,
// the chords files, each puzzle cut by its rules and seed and measured. Writing replaces
// the files under resources/Puzzles, resources/StageSets and resources/PuzzleAudio, and
// the generation report.
#pragma once

#include <filesystem>
#include <iosfwd>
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
    explicit ContentBuilder(nlohmann::ordered_json catalogue) : _catalogue(std::move(catalogue)) {}

    // Builds and measures every puzzle (or those whose file name contains `only`). False
    // when a puzzle cannot be built; the report says which.
    bool build(const std::string& only, std::ostream& report);
    // Writes what `build` made; stage sets and chords only after a full build. False, with
    // the file named in the report, at the first folder or file that cannot be written.
    bool write(const std::filesystem::path& resources, std::ostream& report) const;

    const std::vector<BuiltPuzzle>& puzzles() const { return _puzzles; }
    // The generation report (resources/GenerationReport.md): per stage, each level's size,
    // pieces, largest piece, placements, solutions, search nodes, D and stated difficulty.
    std::string generationReport() const;

    // One puzzle from its catalogue entry; `rules` are the merged cut rules as JSON.
    static bool buildPuzzle(const nlohmann::ordered_json& entry, const nlohmann::ordered_json& rules,
                            const nlohmann::ordered_json& defaults, const nlohmann::ordered_json& palettes,
                            const std::string& key, int levelIndex, BuiltPuzzle& out, std::string& error);
    // A stable 16-character id of capitals and digits for a resource name.
    static std::string idFor(const std::string& file);

private:
    nlohmann::ordered_json _catalogue;
    std::vector<BuiltPuzzle> _puzzles;
    bool _complete = false;

    const BuiltPuzzle* find(const std::string& file) const;
};
