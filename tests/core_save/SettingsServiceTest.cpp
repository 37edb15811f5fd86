// Settings commands: which setting each sets, what analytics hears and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingTracker.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/settings/PlayerPrefSaver.h"
#include "core/settings/SettingsService.h"
#include "core/state/State.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Prefs.h"

namespace {

// Sends commands through the Dispatcher and checks where they arrive: in the settings model, in
// the preference store and in the recorded analytics events. World builds the folder, the tracker
// and the state before the saver and the service that work on them, then drops events recorded
// during construction so that tests count from zero. The service changes the setting and reports
// the command, and the saver carries the new value into Prefs. Events pile up in one list, so a
// test that sends several commands clears it in between.
struct World {
    engine::TempPersistentData folder;
    TrackerScope analytics;
    State state;
    PlayerPrefSaver prefs{state.settings, state.editorModel};
    SettingsService service{state};
    World() { analytics.sent().clear(); }
};

TEST(SettingsService, HandStyleIsClamped) {
    World w;
    struct Case {
        int index, stored;
    };
    // Index 7 is cut to 2 and -1 is raised to 0, while 1 passes unchanged. The event must carry
    // the clamped number, so 7 is reported as 2.
    for (Case c : {Case{7, 2}, Case{-1, 0}, Case{1, 1}}) {
        w.analytics.sent().clear();
        Dispatcher::Dispatch(SetHandStyleAction(c.index));
        EXPECT_EQ(w.state.settings.handStyle.Get(), c.stored) << c.index;
        // The assertion stops the test here if no event came, because reading element 0 of an
        // empty list is undefined.
        ASSERT_EQ(w.analytics.sent().size(), 1u);
        EXPECT_EQ(w.analytics.sent()[0].name, "SetHandStyle");
        EXPECT_EQ(w.analytics.sent()[0].properties["value"], c.stored);
    }
    // The last case in the list leaves 1 behind; reordering the cases changes what belongs here.
    EXPECT_EQ(engine::Prefs::getInt("handStyle"), 1);
}

TEST(SettingsService, ReportsBeforeSettingExceptForReprojection) {
    World w;
    std::vector<std::string> order;
    auto record = [&](const char* what) { order.push_back(what); };
    // Listeners run inside the dispatch, so the number of events seen from one tells whether the
    // report went out before the setting changed. Here the event is already recorded.
    w.state.settings.showFloorGrid.OnChanged.subscribe([&] {
        record("grid set");
        EXPECT_EQ(w.analytics.sent().size(), 1u);
    });
    // For this setting the order is reversed: the list is still empty when the listener runs, and
    // the single event appears once the dispatch is over.
    w.state.settings.reprojectControllers.OnChanged.subscribe([&] {
        record("reproject set");
        EXPECT_TRUE(w.analytics.sent().empty());
    });
    Dispatcher::Dispatch(SetFloorGridAction(true));
    // Without this the grid event would still be in the list and the check inside the second
    // listener would fail.
    w.analytics.sent().clear();
    // False is a real change, since this setting starts as true; sending true would not exercise
    // the listener.
    Dispatcher::Dispatch(SetReprojectControllersAction(false));
    ASSERT_EQ(w.analytics.sent().size(), 1u);
    EXPECT_EQ(w.analytics.sent()[0].name, "SetReprojectController");
    EXPECT_EQ(w.analytics.sent()[0].properties, engine::Json::parse(R"({"value":false})"));
    // Proves that both listeners ran; the checks inside them would pass unnoticed if a listener
    // were never called.
    EXPECT_EQ(order, (std::vector<std::string>{"grid set", "reproject set"}));
    EXPECT_EQ(engine::Prefs::getInt("floorGrid"), 1);
}

TEST(SettingsService, SameValueStillReportsButFiresNothing) {
    World w;
    int changes = 0;
    w.state.settings.showFloorGrid.OnChanged.subscribe([&] { ++changes; });
    // The grid is off already, so the model stays quiet while the event still goes out: analytics
    // counts commands, not changes.
    Dispatcher::Dispatch(SetFloorGridAction(false));
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(w.analytics.sent().size(), 1u);
    EXPECT_EQ(w.analytics.sent()[0].name, "SetGrid");
}

TEST(SettingsService, EachCommandSetsItsSetting) {
    World w;
    SettingsModel& s = w.state.settings;
    // One row of the table: send issues the command, applied reads the live setting afterwards,
    // and event is the exact analytics name expected.
    struct Case {
        std::function<void()> send;
        std::function<bool()> applied;
        const char* event;  // nullptr: none
    };
    // A row proves something only if it moves the setting off its starting value, as refresh rate
    // does from 90 to 120 and contrast from 0.4 to 0.1. The exact float comparisons hold because
    // the same literal goes in and comes back without arithmetic.
    std::vector<Case> cases{
        {[] { Dispatcher::Dispatch(SetNightModeAction(true)); }, [&] { return s.nightMode.Get(); }, "SetDarkMode"},
        {[] { Dispatcher::Dispatch(SetColorThemeAction(ColorThemeType::dark)); },
         [&] { return s.colorTheme.Get() == 1; }, nullptr},
        {[] { Dispatcher::Dispatch(SetSolvedSpawnAction(false)); }, [&] { return !s.solvedSpawn.Get(); }, "SetSolvedSpawn"},
        {[] { Dispatcher::Dispatch(SetAdvancedControlsAction(true)); }, [&] { return s.advancedControls.Get(); },
         "SetAdvancedControls"},
        {[] { Dispatcher::Dispatch(SetEditorAccessAction(true)); }, [&] { return s.enableEditor.Get(); },
         "setEditorVisibility"},
        {[] { Dispatcher::Dispatch(HideRepositionPromptAction(true)); }, [&] { return s.hideRecenterPrompt.Get(); },
         "DisabledRecenter"},
        {[] { Dispatcher::Dispatch(SetBrightnessAction(0.7f)); }, [&] { return s.brightness.Get() == 0.7f; }, nullptr},
        {[] { Dispatcher::Dispatch(SetContrastAction(0.1f)); }, [&] { return s.contrast.Get() == 0.1f; }, nullptr},
        {[] { Dispatcher::Dispatch(SetSaturationAction(0.2f)); }, [&] { return s.saturation.Get() == 0.2f; }, nullptr},
        {[] { Dispatcher::Dispatch(SetContinousMusicModeAction(true)); }, [&] { return s.continuousMusicMode.Get(); },
         "SetMusicMode"},
        {[] { Dispatcher::Dispatch(SetHandSmoothingAction(false)); }, [&] { return !s.handSmoothing.Get(); },
         "SetHandSmoothing"},
        {[] { Dispatcher::Dispatch(SetHideHandsWhenTrackingLostAction(true)); },
         [&] { return s.hideHandsWhenTrackingLost.Get(); }, "SetHideHandsWhenTrackingLost"},
        {[] { Dispatcher::Dispatch(SetRefreshRateAction(120)); }, [&] { return s.refreshRate.Get() == 120; },
         "SetRefreshRate"},
        {[] { Dispatcher::Dispatch(SetPassthroughAction(true)); }, [&] { return s.passthrough.Get(); }, "SetPassthrough"},
        {[] { Dispatcher::Dispatch(SetUseVirtualHandsAction(true)); }, [&] { return s.showVirtualHands.Get(); },
         "SetUseVirtualHands"},
        {[] { Dispatcher::Dispatch(SetRestoreSessionAction(true)); }, [&] { return s.restoreSessionOnStartup.Get(); },
         "EnabledPersistence"},
        {[] { Dispatcher::Dispatch(ShowFurnitureAction(true)); }, [&] { return s.showFurniture.Get(); },
         "EnabledFurniture"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The rows share one World, so settings keep their changes from row to row and only the
        // events start afresh.
        w.analytics.sent().clear();
        cases[i].send();
        EXPECT_TRUE(cases[i].applied()) << i;
        if (cases[i].event) {
            ASSERT_EQ(w.analytics.sent().size(), 1u) << i;
            EXPECT_EQ(w.analytics.sent()[0].name, cases[i].event);
        } else {
            // Color theme, brightness, contrast and saturation must change without any event.
            EXPECT_TRUE(w.analytics.sent().empty()) << i;
        }
    }
    // No later row touches these two, so the store still holds what their commands set.
    EXPECT_FLOAT_EQ(engine::Prefs::getFloat("brightness"), 0.7f);
    EXPECT_EQ(engine::Prefs::getInt("refreshRate"), 120);
    w.analytics.sent().clear();
    Dispatcher::Dispatch(QuitAction());
    EXPECT_TRUE(w.analytics.sent().empty());
}

}  // namespace
