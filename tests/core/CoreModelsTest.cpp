/*
 * Checks when the state and model objects tell their listeners about a change and when they stay
 * silent. Each test builds new objects, subscribes counters or recorders to their events, calls
 * setters and compares what arrived. Setting a value that is already held fires nothing in these
 * cases, so many expectations rest on the starting values of the models. The setter calls within a
 * test build on each other, and their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/models/CalibrationModel.h"
#include "core/models/EditorModel.h"
#include "core/models/InputModel.h"
#include "core/models/SpectatorCamModel.h"
#include "core/models/UndoModel.h"
#include "core/state/GameState.h"
#include "engine/core/Log.h"

namespace {

using engine::Vector3;

TEST(GameState, EqualValueIsSilentAndChangesLogThenFire) {
    GameState gs;
    engine::log::Capture capture;
    std::vector<Mode> seen;
    gs.modeChanged.subscribe([&](Mode m) { seen.push_back(m); });
    // Title is the mode a new GameState starts in, so this call must neither fire nor log.
    gs.setMode(Mode::title);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(capture.lines().empty());
    gs.setMode(Mode::editor);
    EXPECT_EQ(seen, std::vector<Mode>{Mode::editor});
    EXPECT_TRUE(capture.contains("[GameState] Game mode changed to editor"));

    gs.setHasFocus(false);
    EXPECT_TRUE(capture.contains("[GameState] focus changed to False"));
    gs.setShownHandTrackingDisclaimer(true);
    EXPECT_TRUE(capture.contains("[GameState] shown HT disclaimer changed to True"));
    EXPECT_FALSE(gs.OnSurface());
    EXPECT_TRUE(gs.gripGrab);
}

TEST(GameState, HandlerThatSetsModeAgainRunsANestedPassFirst) {
    GameState gs;
    std::vector<std::string> calls;
    // The order to expect: the outer pass gives puzzle to this handler, which sets editor. That
    // nested pass runs through both handlers before the outer one goes on, so the second handler
    // hears editor first and puzzle last. By then mode() already reads editor, so the argument of
    // a handler can be older than the state.
    gs.modeChanged.subscribe([&](Mode m) {
        calls.push_back("first:" + std::string(ToString(m)));
        // The condition ends the recursion, since the nested call brings editor and not puzzle.
        if (m == Mode::puzzle) gs.setMode(Mode::editor);
    });
    gs.modeChanged.subscribe([&](Mode m) {
        calls.push_back("second:" + std::string(ToString(m)) + "/" + std::string(ToString(gs.mode())));
    });
    gs.setMode(Mode::puzzle);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:puzzle", "first:editor", "second:editor/editor",
                                               "second:puzzle/editor"}));
}

TEST(CalibrationModel, VectorsWithin1e5AreEqualAndCalibratedAlwaysFires) {
    CalibrationModel m;
    int pos = 0, fwd = 0, calibrated = 0;
    m.puzzlePositionChanged.subscribe([&](Vector3) { ++pos; });
    m.puzzleForwardChanged.subscribe([&](Vector3) { ++fwd; });
    m.OnCalibrated.subscribe([&] { ++calibrated; });

    // The cases run in order on one model. A move of 1e-6 is within the tolerance and stays
    // silent, 1e-4 is beyond it and fires, and the same 1e-4 again equals the stored value.
    struct Case {
        Vector3 pos;
        bool fires;
    } cases[] = {{{1e-6f, 0, 0}, false}, {{1e-4f, 0, 0}, true}, {{1e-4f, 0, 0}, false}};
    int expected = 0;
    for (const Case& c : cases) {
        m.setPuzzlePos(c.pos);
        // The flag adds 0 or 1, so the running totals are 0, 1 and 1.
        expected += c.fires;
        EXPECT_EQ(pos, expected);
    }
    EXPECT_EQ(m.puzzlePos(), Vector3(1e-4f, 0, 0));

    // Handing back the current values moves neither vector event, yet OnCalibrated still fires.
    // The position count of 1 below is left over from the cases above.
    m.SetNewCalibrationValues(m.puzzlePos(), m.puzzleForward());
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(fwd, 0);
    EXPECT_EQ(calibrated, 1);

    m.setTargetPosDir({Vector3(0), Vector3(0, 0, 1)});  // same position, new direction is stored
    EXPECT_EQ(m.targetPosDir().second, Vector3(0, 0, 1));
    m.SetCalibrated(true);
    EXPECT_TRUE(m.HasCalibrated());
    // SetCalibrated sets the flag without firing OnCalibrated, so the count stays at the 1 from
    // the call before.
    EXPECT_EQ(calibrated, 1);
}

TEST(SpectatorCamModel, LockPitchFiresTheYawEventAndTwoHoldsFireNothing) {
    SpectatorCamModel m;
    int yaw = 0, roll = 0;
    m.onLockYawChanged.subscribe([&](bool) { ++yaw; });
    m.onLockRollChanged.subscribe([&](bool) { ++roll; });
    m.setLockPitch(true);
    // The repeated true equals the held value and is silent, which is why the count below is 1 and
    // not 2.
    m.setLockPitch(true);
    m.setLockToCenter(true);
    m.setSnapYaw(true);
    EXPECT_EQ(yaw, 1);
    EXPECT_EQ(roll, 0);
    EXPECT_TRUE(m.lockToCenter());
    EXPECT_EQ(m.camType(), SpectatorCam::smooth);
}

TEST(InputAndEditorModels, EqualValuesFireNothing) {
    InputModel in;
    int changes = 0;
    // One counter listens to all five events, so a change that fires through any of them shows up.
    for (auto* e : {&in.gatherAccesibilityChange, &in.grabAccesibilityChange, &in.transformAccesibilityChange,
                    &in.openMenuAccesibilityChange, &in.rotateAccessibilityChange})
        e->subscribe([&](bool) { ++changes; });
    // These five calls repeat the starting values: everything is enabled except rotation. A
    // changed default would make one of them fire.
    in.setGatherEnabled(true);
    in.setGrabEnabled(true);
    in.setTransformEnabled(true);
    in.setOpenMenuEnabled(true);
    in.setRotateEnabled(false);
    EXPECT_EQ(changes, 0);
    in.setRotateEnabled(true);
    EXPECT_EQ(changes, 1);

    EditorModel ed;
    int edits = 0;
    ed.OnEditModeChanged.subscribe([&](EditMode) { ++edits; });
    ed.OnUnsavedChangesChanged.subscribe([&](bool) { ++edits; });
    ed.setEditMode(EditMode::Playing);
    ed.setUnsavedChanges(false);
    EXPECT_EQ(edits, 0);
    ed.setEditMode(EditMode::EditingGrid);
    EXPECT_EQ(edits, 1);
    auto held = ed.voxelCreationData();
    ed.setVoxelCreationData(held);
    EXPECT_EQ(ed.voxelCreationData(), held);
    ed.setName("Tower");
    EXPECT_EQ(ed.name(), "Tower");
    EXPECT_EQ(ed.maxGridCubes, 150);

    Tessorin::UndoModel undo;
    EXPECT_FALSE(undo.HasUndoableActions());
    // An entry on the redo list alone must not make the model report something to undo.
    undo.redoActions.push_back(nullptr);
    EXPECT_FALSE(undo.HasUndoableActions());
}

}  // namespace
