// Owns the save folder and builds every save-file path from the slot, the platform and
// the build type. The first one made is the one every user of paths goes through.
#pragma once

#include <string>

#include "core/state/BuildType.h"
#include "core/state/Platform.h"

class State;
namespace engine {
class World;
}

class PathCreator {
public:
    explicit PathCreator(State& state);
    ~PathCreator();
    PathCreator(const PathCreator&) = delete;
    PathCreator& operator=(const PathCreator&) = delete;

    static PathCreator* Get();

    void UpdateSavePath(std::string savePath);
    const std::string& savePath() const { return _savePath; }

    // Save folder + "/" + name + ".save"; an empty name gives the folder and "/".
    std::string GetSavePath(const std::string& fileName) const;
    // The same in the persistent data folder, whatever the save folder is.
    std::string GetSavePathOld(const std::string& fileName) const;

    std::string GetMainFilepath(int index) const;
    std::string GetMainFilepath() const;
    std::string GetCustomFilepath(int index) const;
    std::string GetCustomFilepath() const;
    // The slot's player variables (its flags).
    std::string GetPlayerVariablesFilepath(int index) const;
    std::string GetPuzzlePackFilepath(int index, const std::string& packName) const;
    std::string GetPuzzlePackFilepath(const std::string& packName) const;
    // The old layout's main file; 0 stands for the current slot.
    std::string GetMainFilePathOld(int saveFileIndex) const;

    int CurrentSlot() const;
    std::string GetFileBody() const;

    static std::string GetFileBody(Platform platform);
    static std::string GetFileSuffix(BuildType buildType);
    // Persistent data folder + "/CustomPuzzles/", created when missing.
    static std::string GetCustomPuzzlePath();
    static std::string PersistentDataPath();

private:
    BuildType CurrentBuildType() const;

    State& _state;
    std::string _savePath;
    struct First;                    // the world's first living one
    engine::World* _world = nullptr;  // whose context names it
};
