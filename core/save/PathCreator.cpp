/*
 * Composes save paths as folder, slot number, platform body, an ending for the kind of file, and
 * the extension. The overloads without an index fill in the current slot from the state and end in
 * the same builders, so a naming change belongs in GetSavePath, GetFileBody or GetFileSuffix. Each
 * instance offers itself to its world's services when made, and Get hands out the registered one.
 */
#include "core/save/PathCreator.h"

#include <filesystem>
#include <system_error>

#include "core/base/Globals.h"
#include "core/state/GameState.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PersistentData.h"

struct PathCreator::First {
    PathCreator* creator = nullptr;
};

// Null when no creator is registered, as before the first is made or after it is destroyed.
PathCreator* PathCreator::Get() { return engine::service<First>().creator; }

PathCreator::PathCreator(State& state)
    : _state(state), _savePath(PersistentDataPath()), _world(&engine::World::current()) {
    // A later instance leaves an earlier registration alone.
    if (First& first = _world->services().get<First>(); !first.creator) first.creator = this;
    engine::log::info("[PathCreator] Setting up pathcreator with DEFAULT savePath: " + _savePath);
}

PathCreator::~PathCreator() {
    // Only the registered instance clears the entry, and through the world it was made in, even if
    // another is current by now. Other living instances don't move up; the next one constructed
    // takes the place.
    if (First* first = _world->services().find<First>(); first && first->creator == this) first->creator = nullptr;
}

// Affects only paths built afterwards and moves no files. The old-layout paths and the custom
// puzzle folder stay under the persistent data folder.
void PathCreator::UpdateSavePath(std::string savePath) {
    _savePath = std::move(savePath);
    engine::log::info("[PathCreator] Updating pathcreator with CUSTOM savePath: " + _savePath);
}

std::string PathCreator::PersistentDataPath() { return engine::PersistentData::path().string(); }

std::string PathCreator::GetSavePath(const std::string& fileName) const {
    if (fileName.empty()) return _savePath + "/";
    return _savePath + "/" + fileName + std::string(Globals::SaveFileExtension);
}

std::string PathCreator::GetSavePathOld(const std::string& fileName) const {
    return PersistentDataPath() + "/" + fileName + std::string(Globals::SaveFileExtension);
}

int PathCreator::CurrentSlot() const { return _state.saveFileModel.profileIndex(); }

// Without a data set the build counts as full, so main files then end in "_full".
BuildType PathCreator::CurrentBuildType() const { return _state.dataSet ? _state.dataSet->buildType : BuildType::full; }

std::string PathCreator::GetFileBody() const { return GetFileBody(GameState::platform); }

std::string PathCreator::GetMainFilepath(int index) const {
    // Slot 2 on quest in a full build gives "2_oculus_full" plus the extension. Of the
    // current-layout files only this one carries the build suffix; the others are shared between
    // build types.
    return GetSavePath(std::to_string(index) + "_" + GetFileBody() + GetFileSuffix(CurrentBuildType()));
}
std::string PathCreator::GetMainFilepath() const { return GetMainFilepath(CurrentSlot()); }

std::string PathCreator::GetCustomFilepath(int index) const {
    return GetSavePath(std::to_string(index) + "_" + GetFileBody() + "_custom");
}
std::string PathCreator::GetCustomFilepath() const { return GetCustomFilepath(CurrentSlot()); }

std::string PathCreator::GetPlayerVariablesFilepath(int index) const {
    return GetSavePath(std::to_string(index) + "_" + GetFileBody() + "_playerVariables");
}

std::string PathCreator::GetPuzzlePackFilepath(int index, const std::string& packName) const {
    return GetSavePath(std::to_string(index) + "_" + GetFileBody() + "_" + packName);
}
std::string PathCreator::GetPuzzlePackFilepath(const std::string& packName) const {
    return GetPuzzlePackFilepath(CurrentSlot(), packName);
}

std::string PathCreator::GetMainFilePathOld(int saveFileIndex) const {
    int slot = saveFileIndex == 0 ? CurrentSlot() : saveFileIndex;
    // Uses the platform's own name, not GetFileBody, so rift, quest and sideQuest aren't folded
    // into "oculus" here.
    return GetSavePathOld(std::to_string(slot) + "_" + std::string(ToString(GameState::platform)) +
                          GetFileSuffix(CurrentBuildType()));
}

std::string PathCreator::GetFileBody(Platform platform) {
    switch (platform) {
        case Platform::rift:
        case Platform::quest:
        case Platform::sideQuest: return "oculus";
        default: return std::string(ToString(platform));
    }
}

std::string PathCreator::GetFileSuffix(BuildType buildType) {
    switch (buildType) {
        case BuildType::full:
        case BuildType::earlyAccess: return "_full";
        case BuildType::testing: return "_testing";
        default: return "_demo";
    }
}

std::string PathCreator::GetCustomPuzzlePath() {
    std::string path = PersistentDataPath() + "/" + std::string(Globals::CustomPuzzleFolder);
    std::error_code ec;
    // With the error code passed in, a file system failure doesn't throw, and the path is returned
    // whether or not the folder could be made.
    std::filesystem::create_directories(path, ec);
    return path;
}
