// Save slots behind their confirmation pages: switching, creating and deleting, what the
// pages say, what ends up on disk and in the slot model, and what analytics hears.
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingTracker.h"
#include "SaveTestWorld.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/localisation/Localisation.h"
#include "core/save/BinarySaver.h"
#include "flows/slots/SaveFileService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "menus/IntroService.h"
#include "menus/WarningMenu.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/StaticPuzzleLoader.h"
#include "ui/CameraFader.h"

namespace fs = std::filesystem;

namespace {

// Expected page texts are looked up by key, so the tests hold for whatever wording the
// localisation table carries; the tests add slot numbers and question marks themselves.
std::string L(const char* key) { return Localisation::GetLocalisedValue(key); }


// Members are initialised in the order they are declared: root comes from the base's world, and
// the components are added to root, so root must stay above them. The base class supplies world,
// state and paths before any of these.
struct SlotWorld : SaveTestWorld {
    TrackerScope analytics;
    engine::log::Capture log;
    engine::SceneObject& root = world.createObject("Services");
    SaveFileService& service = root.addComponent<SaveFileService>();
    Grid& grid = root.addComponent<Grid>();
    PieceCollection& pieces = root.addComponent<PieceCollection>();
    CameraFader& fader = root.addComponent<CameraFader>();
    IntroService& intro = root.addComponent<IntroService>();
    WarningMenu& warnings = root.addComponent<WarningMenu>();
    // Works on the activeLevel and gameState of the same state that Setup gives the service, so
    // both act on one game.
    StaticPuzzleLoader titleLoader{nullptr, state.activeLevel, state.gameState, nullptr};
    int gridClears = 0;
    // The visible flag of each SET_MENU action in order of arrival, counted from construction on
    // and not from Setup.
    std::vector<bool> menuCommands;

    // Subscribes in the body, when all members exist. The Register call has to match the
    // Unregister in the destructor, with the same object and the same method.
    SlotWorld() : SaveTestWorld(2, 2) {
        fader.Setup(&state.gameState);
        grid.OnCleared.subscribe([this] { ++gridClears; });
        Dispatcher::Register(this, &SlotWorld::OnCommand);
    }
    // The world's teardown still dispatches; this handler goes before its members do.
    ~SlotWorld() { Dispatcher::Unregister(this, &SlotWorld::OnCommand); }

    void OnCommand(const ControllerAction& a) {
        // The type is checked before As<SetMenuAction>, because the handler receives other
        // controller actions too and only this type carries the flag.
        if (a.type == ControllerActionType::SET_MENU) menuCommands.push_back(a.As<SetMenuAction>().visible);
    }

    // Kept apart from the constructor because the service looks at the slot files during its
    // Setup: a test writes files and picks the profile first, then calls this. Clearing the
    // tracker afterwards makes sent()[0] the first event caused by the test's own actions.
    void Setup() {
        service.Setup(state, &grid, &pieces, &fader, &intro, &warnings, &titleLoader);
        analytics.sent().clear();
    }
    // A slot file with the first level of stage 0 solved ("solved" levels in all).
    void WriteSlot(int slot, int solved) {
        // Two levels go to each stage: solved = 3 gives S0L0, S0L1 and S1L0, and stage1 is
        // unlocked from 3 on. There are two stages, so solved may be at most 4; a fifth level
        // would index stages[2].
        ProgressData data{"1", {{"stage0", "Unlocked", {}}, {"stage1", solved > 2 ? "Unlocked" : "Locked", {}}}, {}};
        for (int i = 0; i < solved; ++i)
            data.stages[i / 2].levels.push_back({"S" + std::to_string(i / 2) + "L" + std::to_string(i % 2), "x", "Completed", 1, 2});
        // Written past the service, so the slot model learns of the file when Setup runs and not
        // before.
        BinarySaver::Save(data, paths.GetMainFilepath(slot));
    }
    void Run(float seconds) {
        // Advances in small steps so that timed work such as the fade passes through its stages.
        // Run(1.2f) makes about 24 steps, Run(0) none.
        for (float t = 0; t < seconds; t += 0.05f) world.step(0.05f);
    }
};

TEST(SaveFileService, SetupRegistersEverySlotWithAReadableFile) {
    SlotWorld w;
    w.WriteSlot(0, 1);
    w.WriteSlot(2, 3);
    // Three bytes are a file that exists but cannot be decoded, which sets slot 1 apart from a
    // slot with no file.
    SaveTestWorld::Write(w.paths.GetMainFilepath(1), {0, 0, 0});
    w.Setup();
    EXPECT_TRUE(w.state.saveFileModel.HasSaveFile(0));
    EXPECT_FALSE(w.state.saveFileModel.HasSaveFile(1));
    EXPECT_TRUE(w.state.saveFileModel.HasSaveFile(2));
    EXPECT_EQ(w.state.saveFileModel.GetSaveFile(2)->SolvedLevels(), 3);
    // The line ends in True although HasSaveFile(1) is false: it goes with a file being present,
    // so it does not tell that the slot can be used.
    EXPECT_TRUE(w.log.contains("[SaveFileService] Checking progress for savefile 1 at location " +
                               w.paths.GetMainFilepath(1) + " => True"));
    EXPECT_TRUE(fs::exists(w.paths.GetMainFilepath(1) + ".corrupt"));
}

TEST(SaveFileService, LoadingAnotherSlotDuringAnUnsolvedPuzzle) {
    SlotWorld w;
    w.WriteSlot(2, 3);
    w.Setup();
    // Puts the game in the middle of S0L1, which nothing has completed; this is the state in which
    // the page must warn about lost progress.
    w.state.gameState.setMode(Mode::puzzle);
    w.state.activeLevel.setStageSet(w.state.mainStageSet);
    w.state.activeLevel.setLevel(w.Level("S0L1"));

    Dispatcher::Dispatch(SwitchToSaveFileAction(2));
    ASSERT_TRUE(w.warnings.isOpen());
    const WarningParams& page = w.warnings.params();
    // Slots count from 0 in code and from 1 on the page, so slot 2 is shown as 3. The analytics
    // event below keeps the 0-based index.
    EXPECT_EQ(page.titleString, L("ui_settings_sav_warn_loadSaveFileTitle") + " 3?");
    EXPECT_EQ(page.explainerString, L("ui_settings_sav_warn_progressLost"));
    EXPECT_EQ(page.backPage, "Settings");
    EXPECT_TRUE(page.backOnConfirm);
    // The switch is complete when Confirm returns: the checks below run without stepping the
    // world.
    w.warnings.Confirm();

    EXPECT_EQ(w.state.saveFileModel.profileIndex(), 2);
    EXPECT_EQ(w.state.gameState.mode(), Mode::title);
    EXPECT_EQ(w.gridClears, 1);
    // Slot 2 holds three solved levels, the third being S1L0, so this value can only have come
    // from that file.
    EXPECT_EQ(w.Level("S1L0")->progress(), Progress::Completed);
    EXPECT_TRUE(w.log.contains("[SaveFileService] Switching to existing save file 2"));
    ASSERT_FALSE(w.analytics.sent().empty());
    EXPECT_EQ(w.analytics.sent()[0].name, "SaveFileSwitched");
    EXPECT_EQ(w.analytics.sent()[0].properties, engine::Json::parse(R"({"saveFileIndex":2})"));
}

TEST(SaveFileService, LoadingTheCurrentSlotResetsAndRereads) {
    SlotWorld w;
    w.WriteSlot(0, 1);
    w.Setup();
    // Brings slot 0's file into the levels first, so that the next line makes memory and disk
    // differ.
    MainProgressSaver::LoadMainProgressIfExists();
    w.Level("S0L1")->setProgress(Progress::Completed);  // not saved
    int indexChanges = 0;
    // Subscribed after Setup, so it counts only what the reload itself raises.
    w.state.saveFileModel.OnSaveFileIndexChanged.subscribe([&](int) { ++indexChanges; });
    Dispatcher::Dispatch(SwitchToSaveFileAction(0));
    EXPECT_EQ(w.warnings.params().explainerString, "");
    w.warnings.Confirm();
    // Choosing the current slot raises no index change, so the reread cannot hang on that event.
    EXPECT_EQ(indexChanges, 0);
    EXPECT_EQ(w.Level("S0L0")->progress(), Progress::Completed);
    // The file says nothing of S0L1, so reading it alone would leave the unsaved completion
    // standing; the levels have to be reset before the file is applied.
    EXPECT_NE(w.Level("S0L1")->progress(), Progress::Completed);
    EXPECT_EQ(w.analytics.sent().at(0).name, "SaveFileSwitched");
}

TEST(SaveFileService, CreatingASlotFadesResetsSavesAndRunsTheIntro) {
    SlotWorld w;
    w.WriteSlot(0, 3);
    auto custom = SaveTestWorld::MakeLevel("C1", "Mine");
    w.state.customLevels.AddLevel(custom);
    w.Setup();
    MainProgressSaver::LoadMainProgressIfExists();
    // Completed in memory before the new slot exists, to follow what becomes of it in the new
    // slot's custom file.
    custom->setProgress(Progress::Completed);

    Dispatcher::Dispatch(CreateSaveFileAction(1));
    EXPECT_EQ(w.warnings.params().titleString, L("ui_settings_sav_warn_newGameTitle"));
    EXPECT_FALSE(w.warnings.params().backOnConfirm);
    w.warnings.Confirm();
    // At once: the custom file of the new slot is written from memory.
    std::string customPath = w.paths.GetCustomFilepath(1);
    auto early = BinarySaver::Load<CustomLevelProgress>(customPath);
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->levels.at(0).progress, "Completed");
    // Confirm alone does not write the main file; that follows with the fade, so the slot is not
    // yet complete here.
    EXPECT_FALSE(BinarySaver::SaveExists(w.paths.GetMainFilepath(1)));
    EXPECT_EQ(w.analytics.sent().at(0).name, "SaveFileCreated");
    EXPECT_EQ(w.analytics.sent().at(0).properties, engine::Json::parse(R"({"saveFileIndex":1})"));
    EXPECT_EQ(w.intro.runs(), 0);

    w.Run(1.2f);  // the fade-out ends
    EXPECT_EQ(w.intro.runs(), 1);
    // The same file is written a second time after the reset, which turns the early "Completed"
    // into "Unlocked".
    EXPECT_EQ(BinarySaver::Load<CustomLevelProgress>(customPath)->levels.at(0).progress, "Unlocked");
    auto fresh = BinarySaver::Load<ProgressData>(w.paths.GetMainFilepath(1));
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(fresh->SolvedLevels(), 0);
    EXPECT_TRUE(w.state.saveFileModel.HasSaveFile(1));
    // Exactly one menu command in the whole test, and it hides the menu.
    EXPECT_EQ(w.menuCommands, (std::vector<bool>{false}));
    EXPECT_FALSE(w.state.input.openMenuEnabled());
    EXPECT_EQ(w.state.gameState.mode(), Mode::title);
    EXPECT_EQ(w.Level("S0L0")->progress(), Progress::Unlocked);
    EXPECT_EQ(BinarySaver::Load<ProgressData>(w.paths.GetMainFilepath(0))->SolvedLevels(), 3) << "slot 0 untouched";
}

TEST(SaveFileService, DeletingAnotherSlotKeepsPlaying) {
    SlotWorld w;
    w.WriteSlot(0, 1);
    w.WriteSlot(1, 2);
    // Set before Setup, so that slot 1 is the one being played and slot 0 is the other one.
    w.state.saveFileModel.setProfileIndex(1);
    BinarySaver::Save(CustomLevelProgress{}, w.paths.GetCustomFilepath(0));
    BinarySaver::Save(std::string(R"({"playedPuzzleSong":"True","sharedPuzzleIds":["X"]})"), w.paths.GetPlayerVariablesFilepath(0));
    BinarySaver::Save(std::string(R"({"playedPuzzleSong":"True","sharedPuzzleIds":[]})"), w.paths.GetPlayerVariablesFilepath(1));
    w.Setup();
    Dispatcher::Dispatch(DeleteSaveFileAction(0));
    const WarningParams& page = w.warnings.params();
    // The delete title has a space before the question mark and the load title has none; the
    // comparison is exact.
    EXPECT_EQ(page.titleString, L("ui_settings_sav_warn_deleteSaveFileTitle") + " 1 ?");
    EXPECT_EQ(page.explainerString, L("ui_settings_sav_warn_deleteSaveFileExpl"));
    EXPECT_EQ(page.confirmString, L("ui_settings_sav_warn_confirmDel"));
    EXPECT_TRUE(page.backOnConfirm);
    w.warnings.Confirm();
    EXPECT_FALSE(w.state.saveFileModel.HasSaveFile(0));
    EXPECT_FALSE(BinarySaver::SaveExists(w.paths.GetMainFilepath(0)));
    EXPECT_FALSE(BinarySaver::SaveExists(w.paths.GetCustomFilepath(0)));
    EXPECT_FALSE(BinarySaver::SaveExists(w.paths.GetPlayerVariablesFilepath(0))) << "a new game there would inherit its flags";
    EXPECT_TRUE(BinarySaver::SaveExists(w.paths.GetPlayerVariablesFilepath(1)));
    EXPECT_EQ(w.state.saveFileModel.profileIndex(), 1);
    EXPECT_EQ(w.analytics.sent().at(0).properties,
              engine::Json::parse(R"({"deletedCurrentSave":false,"saveFileIndex":0})"));
    // Steps past the time a new game's fade takes, so an intro that started late would be noticed
    // too.
    w.Run(1.2f);
    EXPECT_EQ(w.intro.runs(), 0);
}

TEST(SaveFileService, DeletingTheCurrentSlotStartsItOver) {
    SlotWorld w;
    w.WriteSlot(2, 3);
    w.state.saveFileModel.setProfileIndex(2);
    BinarySaver::Save(std::string(R"({"playedPuzzleSong":"True","sharedPuzzleIds":["X"]})"), w.paths.GetPlayerVariablesFilepath(2));
    // The flags are set in memory as well as on disk, since deleting the current slot has to clear
    // both; flags left in memory could be saved again.
    w.state.playerVariables.setPlayedPuzzleSong(true);
    w.state.playerVariables.AddSharedPuzzleId("X");
    w.Setup();
    MainProgressSaver::LoadMainProgressIfExists();
    Dispatcher::Dispatch(DeleteSaveFileAction(2));
    const WarningParams& page = w.warnings.params();
    EXPECT_EQ(page.titleString, L("ui_settings_sav_warn_deleteSaveFileTitle") + " 3 ?");
    EXPECT_EQ(page.explainerString, L("ui_settings_sav_warn_deleteSaveFileCurrExpl"));
    EXPECT_EQ(page.confirmString, L("ui_settings_sav_warn_confirmDelCurr"));
    EXPECT_FALSE(page.backOnConfirm);
    w.warnings.Confirm();
    // No custom file was written for slot 2, so its deletion logs an error, and the rest of the
    // deletion still goes through.
    EXPECT_TRUE(w.log.contains(engine::log::Level::Error, "Could not find savefile " + w.paths.GetCustomFilepath(2)));
    EXPECT_FALSE(BinarySaver::SaveExists(w.paths.GetPlayerVariablesFilepath(2)));
    EXPECT_FALSE(w.state.playerVariables.playedPuzzleSong());
    EXPECT_TRUE(w.state.playerVariables.sharedPuzzleIds.empty());
    EXPECT_EQ(w.analytics.sent().at(0).properties,
              engine::Json::parse(R"({"deletedCurrentSave":true,"saveFileIndex":2})"));
    w.Run(1.2f);
    EXPECT_EQ(w.intro.runs(), 1);
    EXPECT_EQ(w.state.saveFileModel.profileIndex(), 2);
    EXPECT_EQ(BinarySaver::Load<ProgressData>(w.paths.GetMainFilepath(2))->SolvedLevels(), 0);
    EXPECT_TRUE(w.state.saveFileModel.HasSaveFile(2));
}

TEST(SaveFileService, AnUnreadableSlotChosenAsNewIsStillKeptAside) {
    SlotWorld w;
    const std::vector<std::uint8_t> damaged(64, 0xAB);
    SaveTestWorld::Write(w.paths.GetMainFilepath(1), damaged);
    w.Setup();
    // This is the switch action, not the create action: a slot without a readable file starts a
    // new game, so a valid main file stands there after the fade.
    Dispatcher::Dispatch(SwitchToSaveFileAction(1));
    w.warnings.Confirm();
    w.Run(1.2f);
    EXPECT_TRUE(BinarySaver::Load<ProgressData>(w.paths.GetMainFilepath(1)).has_value());
    // The new game has overwritten the main path by now, so the copy is what still holds the
    // player's bytes.
    EXPECT_EQ(SaveTestWorld::Bytes(w.paths.GetMainFilepath(1) + ".corrupt"), damaged);
}

TEST(SaveFileService, CancelChangesNothing) {
    SlotWorld w;
    w.Setup();
    Dispatcher::Dispatch(DeleteSaveFileAction(0));
    w.warnings.Cancel();
    // Quitting after the cancelled page must not revive the deletion or send an event.
    Dispatcher::Dispatch(QuitAction());
    EXPECT_TRUE(w.analytics.sent().empty());
    EXPECT_EQ(w.state.saveFileModel.profileIndex(), 0);
}

}  // namespace
