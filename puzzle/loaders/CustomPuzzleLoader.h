// Reads every custom puzzle file of the device into the custom level model, when made
// and again on RELOAD_CUSTOM_PUZZLES. A file that cannot be read, is not JSON or is not a
// puzzle is skipped with a log line naming the file; the others still load. Two puzzles
// of one id both load, with a warning. Registers its command
// handler while it lives. Reading builds every puzzle's meshes, so a reload is not cheap.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/StageSetParser.h"

class State;
class ControllerAction;
namespace Tessorin {
class Level;
}

class CustomPuzzleLoader {
public:
    static constexpr int MinVersion = 1;

    explicit CustomPuzzleLoader(State& state);
    ~CustomPuzzleLoader();
    CustomPuzzleLoader(const CustomPuzzleLoader&) = delete;
    CustomPuzzleLoader& operator=(const CustomPuzzleLoader&) = delete;

    void PopulateCustomPuzzles();
    void RegisterActions(const ControllerAction& action);

    // The texts of all custom puzzle files, sorted by file name.
    std::vector<std::string> GetFromFileSystem();
    std::vector<std::string> GetPuzzleData() { return GetFromFileSystem(); }
    // The texts of every packaged puzzle document in "Puzzles", recording each one's name.
    std::vector<std::string> GetFromResources();

    const std::vector<std::shared_ptr<Tessorin::Level>>& levels() const { return _levels; }
    const std::map<std::string, std::string>& fileNames() const { return _fileNames; }

private:
    struct PuzzleFile {
        std::string name;  // the file name, for log lines
        std::string text;
    };
    std::vector<PuzzleFile> ReadFiles();

    std::vector<std::shared_ptr<Tessorin::Level>> _levels;
    std::map<std::string, std::string> _fileNames;  // text -> packaged name
    Tessorin::StageSetParser _parser;
    State& _state;
};
