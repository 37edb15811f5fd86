// A small world for the persistence tests: an empty persistent data folder, a simulated
// platform and a world (each outliving what is made after it), a State with
// a main campaign of `stages` x `levels` puzzles (ids "S{s}L{l}"), the path creator
// pointing at the cloud folder and both savers set up.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/save/CustomPuzzleProgressSaver.h"
#include "core/save/MainProgressSaver.h"
#include "core/save/PathCreator.h"
#include "core/state/State.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/PersistentData.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "platform/sim/SimulatedPlatform.h"

// Wires a save environment whose parts depend on member order: each member is built after what it
// needs, and destruction runs in reverse. The constructor links the data set to the state and
// fills the main stage set, then creates the cloud folder and hands it to the path creator, and
// only then sets up the two savers on that state. Static helpers build levels and sets and move
// raw bytes to and from disk, while the lookups go through the state's main stage set.
struct SaveTestWorld {
    engine::TempPersistentData folder;
    engine::Device::Override device;
    platform::SimulatedPlatform platform;
    engine::World world;
    DataSet dataSet;
    State state;
    PathCreator paths{state};

    explicit SaveTestWorld(int stages = 2, int levels = 3) {
        engine::Device::setBatteryLevel(0.5f);
        engine::Device::setAppVersion("2.0.1");
        // The state holds the address of a sibling member, so dataSet is declared before it, and a
        // copied SaveTestWorld would still point at the first one's data.
        state.dataSet = &dataSet;
        state.mainStageSet = MakeSet("", stages, levels);
        std::string cloud = folder.path().string() + "/cloud/data";
        std::filesystem::create_directories(cloud);
        paths.UpdateSavePath(cloud);
        MainProgressSaver::Setup(state);
        CustomPuzzleProgressSaver::Setup(state);
    }

    static std::shared_ptr<Tessorin::Level> MakeLevel(const std::string& id, const std::string& name) {
        auto level = std::make_shared<Tessorin::Level>();
        level->id = id;
        level->levelName = name;
        // Adding zero seconds turns a day-precision time into a seconds-precision one; the fixed
        // date keeps levels identical between runs.
        level->created = std::chrono::local_days{std::chrono::year{2023} / 4 / 5} + std::chrono::seconds{0};
        return level;
    }

    // Numbers start at zero: an empty prefix with 2 stages and 3 levels gives S0L0 to S1L2 under
    // the keys stage0 and stage1. Another prefix keeps a second set's ids apart.
    static std::shared_ptr<Tessorin::StageSet> MakeSet(const std::string& prefix, int stages, int levels) {
        auto set = std::make_shared<Tessorin::StageSet>();
        for (int s = 0; s < stages; ++s) {
            auto stage = std::make_shared<Tessorin::Stage>();
            for (int l = 0; l < levels; ++l) {
                std::string id = prefix + "S" + std::to_string(s) + "L" + std::to_string(l);
                stage->levels.Add(MakeLevel(id, "Level " + id), id);
            }
            set->stages.Add(stage, prefix + "stage" + std::to_string(s));
        }
        set->MarkCalculatedDataDirty();
        return set;
    }

    // No found flag is passed on; the pointer starts null, and it is all a caller has to tell an
    // unknown id by.
    std::shared_ptr<Tessorin::Level> Level(const std::string& id) const {
        std::shared_ptr<Tessorin::Level> level;
        state.mainStageSet->TryGetLevel(id, level);
        return level;
    }
    std::shared_ptr<Tessorin::Stage> Stage(int i) const { return state.mainStageSet->stages.Get(i); }

    // A file that can't be opened gives an empty vector, just as an empty file does.
    static std::vector<std::uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the whole content; the parent folder must exist already, and a failed write is not
    // reported.
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};
