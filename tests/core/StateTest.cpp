/*
 * Checks the values a fresh State starts with, when its open level counts as part of its open
 * stage set, and what changing the active level or set sets off. Set and level are stored
 * independently, so the membership question is answered from both together. Opening a level also
 * passes its edge width on to the active grid style, whose own events then fire beside those of
 * the active level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/State.h"
#include "engine/core/Log.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Stage.h"
#include "core/puzzle/StageSet.h"

namespace {

using Tessorin::Level;
using Tessorin::Stage;
using Tessorin::StageSet;

// Builds the smallest set that holds the level: one stage with one level. The pointer is shared,
// so the set contains this very object, and the set's name is what the log check further down
// looks for.
std::shared_ptr<StageSet> setWith(const std::shared_ptr<Level>& level) {
    auto set = std::make_shared<StageSet>();
    set->name = "TessorinFull";
    auto stage = std::make_shared<Stage>();
    stage->levels.Add(level);
    set->stages.Add(stage);
    return set;
}

TEST(State, ActiveLevelCountsOnlyWhenItsSetHoldsIt) {
    State state;
    auto inSet = std::make_shared<Level>();
    auto other = std::make_shared<Level>();
    auto set = setWith(inSet);
    // The cases run on one State, so each writes both set and level to replace what the previous
    // case left.
    struct Case {
        const char* what;
        std::shared_ptr<StageSet> set;
        std::shared_ptr<Level> level;
        bool expected;
    } cases[] = {
        {"nothing open", nullptr, nullptr, false},
        {"level without set", nullptr, inSet, false},
        {"set without level", set, nullptr, false},
        {"level of another set", set, other, false},
        {"level in the set", set, inSet, true},
    };
    engine::log::Capture quiet;
    for (const Case& c : cases) {
        state.activeLevel.setStageSet(c.set);
        state.activeLevel.setLevel(c.level);
        EXPECT_EQ(state.ActiveLevelInActiveStageSet(), c.expected) << c.what;
    }
}

TEST(State, StartsWithTheModelsInTheirInitialState) {
    State state;
    EXPECT_EQ(state.dataSet, nullptr);
    EXPECT_EQ(state.mainStageSet, nullptr);
    EXPECT_EQ(state.gameState.mode(), Mode::title);
    EXPECT_TRUE(state.gameState.hasFocus());
    EXPECT_EQ(state.sessionModel.loadingState, LoadingState::loading);
    EXPECT_EQ(state.anchorModel.loading, LoadingState::loading);
    EXPECT_EQ(state.editorModel.editMode(), EditMode::Playing);
    EXPECT_TRUE(state.input.grabEnabled());
}

TEST(ActiveLevel, LevelCopiesItsGridStyleLogsAndFires) {
    ActiveLevel active;
    std::vector<std::string> events;
    active.gridStyle.OnEdgeWidthChanged.subscribe([&] { events.push_back("edge"); });
    active.gridStyle.OnDotSizeChanged.subscribe([&] { events.push_back("dot"); });
    active.onActiveLevelChanged.subscribe([&] { events.push_back("level"); });
    active.onActiveStageSetChanged.subscribe([&] { events.push_back("set"); });

    auto level = std::make_shared<Level>();
    level->levelName = "Cube";
    level->edgeWidth = 0.004f;
    engine::log::Capture capture;
    active.setLevel(level);
    // The grid style is updated before the level event goes out, so a handler of the level event
    // already finds the new edge width.
    EXPECT_EQ(events, (std::vector<std::string>{"edge", "level"}));
    EXPECT_TRUE(capture.contains("[ActiveLevel] active Level changed to Cube"));

    events.clear();
    active.gridStyle.setEdgeWidth(0.01f);  // a style command survives re-opening the level
    active.setLevel(level);
    // Opening the level that is already open does not copy its 0.004 again, and closing it with
    // null leaves the style alone too.
    EXPECT_EQ(active.gridStyle.edgeWidth(), 0.01f);
    active.setLevel(nullptr);
    EXPECT_TRUE(capture.contains("[ActiveLevel] active Level changed to null"));
    EXPECT_EQ(active.gridStyle.edgeWidth(), 0.01f);

    auto set = setWith(level);
    active.setStageSet(set);
    active.setStageSet(set);
    // Since the clear there is one edge event from the style command, one level event for the two
    // setLevel calls and one set event for the two setStageSet calls: setting the same set again
    // is silent.
    EXPECT_EQ(events, (std::vector<std::string>{"edge", "level", "set"}));
    EXPECT_TRUE(capture.contains("[ActiveLevel] active StageSet changed to TessorinFull"));
}

}  // namespace
