// The start-up services' stand-ins where they carry rules others rely on already.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "audio/ChordPopulator.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/framework/MonoStateMachine.h"
#include "core/models/VoxelCreationData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Resources.h"
#include "menus/ActionController.h"
#include "menus/WaitForUserRestoreChoiceState.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "core/puzzle/Stage.h"
#include "core/puzzle/StageSet.h"

namespace {

// Adding the comparison result adds 1 for a restore action and 0 for any other type, so the total
// counts restores alone.
struct Listener {
    int restores = 0;
    void OnAction(const ControllerAction& a) { restores += a.type == ControllerActionType::RESTORE_OPEN_LEVEL; }
};

// Init enters the waiting state before the listener registers, so the waiting state's handler
// comes first in the dispatch. Its reaction to the click switches the machine to the restore state
// and takes that handler out while the dispatch is still running. The listener must still get the
// same action, which a walk over a list that shrinks under it could miss.
TEST(RestoreChoice, StateLeavingDuringADispatchDoesNotStopTheLaterHandlers) {
    engine::World world;
    auto& machine = world.createObject("Restore").addComponent<MonoStateMachine>();
    auto make = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& o = world.createObject(name);
        // The object is switched off before its state component is added, so the component starts
        // on an inactive object and the machine decides when it becomes active.
        o.setActive(false);
        return o;
    };
    auto& waiting = make("Wait").addComponent<WaitForUserRestoreChoiceState>();
    auto& restore = make("Restore").addComponent<MonoState>();
    auto& mainMenu = make("MainMenu").addComponent<MonoState>();
    waiting.restoreState = &restore;
    waiting.mainMenuState = &mainMenu;
    // States and entry state are filled in before Init, because Init is what makes the entry state
    // current.
    machine._states = {&waiting, &restore, &mainMenu};
    machine._entryState = &waiting;
    machine.Init();
    Listener later;
    Dispatcher::Register(&later, &Listener::OnAction);
    // One handler belongs to the waiting state and one to the listener; without both, the click
    // below would prove nothing about later handlers.
    ASSERT_EQ(Dispatcher::Count(), 2u);

    auto& button = world.createObject("Button").addComponent<ActionController>();
    button.type = ControllerActionType::RESTORE_OPEN_LEVEL;
    button.OnClick();
    EXPECT_EQ(machine.currentState(), &restore);
    EXPECT_EQ(later.restores, 1);
    EXPECT_EQ(Dispatcher::Count(), 1u);  // the waiting state went with its object

    button.type = ControllerActionType::QUIT;  // not a restore choice: nothing is sent
    button.OnClick();
    EXPECT_EQ(later.restores, 1);
}

TEST(ChordPopulator, GivesPiecesAndMenuSlotsTheirNotesAndSkipsWhatTheSetLacks) {
    engine::TempPersistentData folder;
    std::filesystem::path root = folder.path() / "res";
    std::filesystem::create_directories(root / "PuzzleAudio");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the populator reads it.
    std::ofstream(root / "PuzzleAudio" / "Chords.json")
        << R"({"stages":[{"levels":[{"chord":["C3","E3","G3"],"menuNotes":["C4","E4","G4","B4"]},)"
           R"({"chord":["A3"]}]},{"levels":[{"chord":["D3"]}]}]})";
    engine::Resources::setRoots({root});

    Tessorin::StageSet set;
    // The location carries neither folder nor extension; it leads to PuzzleAudio/Chords.json under
    // the resource root.
    set.chordsFileLocation = "Chords";
    auto stage = std::make_shared<Tessorin::Stage>();
    auto level = std::make_shared<Tessorin::Level>();
    // Two pieces meet a chord of three notes, so G3 finds no taker. The file's second level and
    // second stage have no counterpart in the set either and must be passed over.
    for (int i = 0; i < 2; ++i) level->pieces.Add(std::make_shared<Tessorin::Piece>());
    stage->levels.Add(level);
    set.stages.Add(stage);

    ChordPopulator populator;
    populator.PopulateNotes(&set);
    EXPECT_EQ(level->pieces.Get(0)->note.note, "C3");
    EXPECT_EQ(level->pieces.Get(1)->note.note, "E3");
    EXPECT_EQ(level->menuNotes[0].note, "C4");
    EXPECT_EQ(level->menuNotes[2].note, "G4");

    // The same shape as the set above, where the chords file has a note for this piece.
    Tessorin::StageSet noFile;
    auto keeps = std::make_shared<Tessorin::Piece>();
    keeps->note = Note("F3", false);
    auto keepsLevel = std::make_shared<Tessorin::Level>();
    keepsLevel->pieces.Add(keeps);
    keepsLevel->menuNotes[0] = Note("A4", false);
    auto keepsStage = std::make_shared<Tessorin::Stage>();
    keepsStage->levels.Add(keepsLevel);
    noFile.stages.Add(keepsStage);
    // No chords location was given to this set, and its notes stay F3 and A4 instead of becoming
    // the C3 and C4 that the file holds for the same places.
    populator.PopulateNotes(&noFile);
    EXPECT_EQ(keeps->note.note, "F3");
    EXPECT_EQ(keepsLevel->menuNotes[0].note, "A4");
}

TEST(VoxelCreationData, SpawnPositionsFollowTheGridLattice) {
    engine::World world;
    engine::SceneObject& grid = world.createObject("Grid");
    grid.transform().setPosition({1, 0, 0});
    VoxelCreationData data;
    data.coords = {2, -1, 0};
    data.offset = {0.015f, 0, 0};
    // The lattice step is 0.03 and the offset is subtracted: 2 * 0.03 - 0.015 = 0.045. On y, -1 *
    // 0.03 gives -0.03.
    EXPECT_NEAR(data.localSpawnPos().x, 0.045f, 1e-6f);
    EXPECT_NEAR(data.localSpawnPos().y, -0.03f, 1e-6f);
    EXPECT_EQ(data.worldSpawnPos(), engine::Vector3(0));  // no parent: the origin
    data.parent = &grid.transform();
    // The grid stands at x = 1, so the local 0.045 becomes 1.045. Without a parent even the local
    // part is dropped.
    EXPECT_NEAR(data.worldSpawnPos().x, 1.045f, 1e-6f);
}

}  // namespace
