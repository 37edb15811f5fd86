/*
 * Turns two dispatcher actions into a quit or a full restart of the current save slot. For a
 * clear, the analytics event goes out first, while the solved levels can still be counted, and
 * then a routine fades out, wipes saved and in-memory progress, saves the fresh state and fades in
 * to the intro. The scene objects are looked up again at each use, because the fade lets frames
 * pass and any of them may be gone by then.
 */
#include "flows/focus/ResetService.h"

#include <string>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/framework/SceneFinder.h"
#include "core/framework/StaticBehaviour.h"
#include "core/save/MainProgressSaver.h"
#include "core/save/PlayerVariableSaver.h"
#include "core/settings/PlayerPrefSaver.h"
#include "core/state/State.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "menus/ColorThemeService.h"
#include "menus/IntroService.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "ui/CameraFader.h"
#include "ui/VrToggleGroup.h"

// Defined here so that the header manages with forward declarations. The destructor has to stay in
// this file too, because unique_ptr needs the complete type to delete it.
struct ResetService::SceneRefs {
    engine::Ref<CameraFader> fader;
    engine::Ref<IntroService> introService;
    engine::Ref<Grid> grid;
    engine::Ref<PieceCollection> pieceCollection;
    engine::Ref<ColorThemeService> colorThemeService;
};

ResetService::ResetService(State& state, PlayerPrefSaver* playerPrefSaver, PlayerVariableSaver* playerVariableSaver,
                           CameraFader* fader, IntroService* introService, Grid* grid,
                           PieceCollection* pieceCollection, ColorThemeService* colorThemeService)
    : _state(state),
      _playerPrefSaver(playerPrefSaver),
      _playerVariableSaver(playerVariableSaver),
      _scene(std::make_unique<SceneRefs>(SceneRefs{fader, introService, grid, pieceCollection, colorThemeService})) {
    Dispatcher::Register(this, &ResetService::RegisterActions);
}

// Removes the same object and method pair that the constructor registered; otherwise the
// dispatcher would go on calling a destroyed service.
ResetService::~ResetService() { Dispatcher::Unregister(this, &ResetService::RegisterActions); }

void ResetService::RegisterActions(const ControllerAction& controllerAction) {
    switch (controllerAction.type) {
        case ControllerActionType::QUIT:
            QuitApplication();
            break;
        case ControllerActionType::CLEAR_PROGRESS:
            TrackReset();
            if (StaticBehaviour* host = StaticBehaviour::GetInstance()) host->startRoutine(ClearAllAndRestart());
            break;
        default:
            break;
    }
}

void ResetService::TrackReset() {
    int solved = 0;
    int total = 0;
    // Without a main stage set both counts stay 0 and the event is still sent.
    if (Tessorin::StageSet* set = _state.mainStageSet.get()) {
        solved = set->CompletedLevels();
        total = set->NumberOfLevels();
    }
    // With 30 of 120 levels solved, progress is 0.25; the casts matter, since integer division
    // would give 0.
    engine::Json properties = engine::Json::object();
    properties["puzzlesSolved"] = solved;
    properties["totalPuzzles"] = total;
    // A campaign without levels counts as nothing done rather than 0/0.
    properties["progress"] = total > 0 ? static_cast<float>(solved) / static_cast<float>(total) : 0.0f;
    Analytics::TrackEvent(AnalyticsEvents::clearProgress, properties);
}

engine::Routine ResetService::ClearAllAndRestart() {
    // This copy lives in the routine's own frame, so it can still be tested after the service and
    // its _alive are destroyed.
    const std::weak_ptr<bool> alive = _alive;
    engine::log::info("[ResetService] Clearing progress for save file " +
                      std::to_string(_state.saveFileModel.profileIndex()));
    if (CameraFader* fader = _scene->fader.get()) co_await fader->FadeOut();
    // No member may be touched between the fade and this check. The fade-out is the routine's one
    // wait, so one check covers the rest.
    if (!alive.lock()) co_return;

    if (ColorThemeService* themes = _scene->colorThemeService.get()) themes->ApplyDefaultTheme(false);
    MainProgressSaver::ClearProgress();
    ClearOnlinePuzzleProgress();
    if (_playerPrefSaver) _playerPrefSaver->Reset();
    if (_playerVariableSaver) _playerVariableSaver->Clear();
    if (Grid* grid = _scene->grid.get()) grid->Clear();
    if (PieceCollection* pieces = _scene->pieceCollection.get()) pieces->Clear();
    Dispatcher::Dispatch(SetMenuAction(AnchorPosition::center, false));
    _state.input.setOpenMenuEnabled(false);
    _state.gameState.setMode(Mode::title);
    // Everything is locked before the opening levels are unlocked; the other order would lock
    // those again.
    if (Tessorin::StageSet* main = _state.mainStageSet.get()) {
        main->SetAllProgress(Progress::Locked);
        main->UnlockFirst();
    }
    if (Tessorin::StageSet* two = _state.volumeTwo.get()) {
        two->SetAllProgress(Progress::Locked);
        two->UnlockFirstStageFull();
    }
    // Comes after both sets are reset, so the old progress is no longer in memory when the save is
    // made.
    MainProgressSaver::SaveProgress();
    if (_state.mainStageSet) _state.mainStageSet->MarkCalculatedDataDirty();
    if (_state.volumeTwo) _state.volumeTwo->MarkCalculatedDataDirty();
    // Started on the host instead of awaited, so the intro begins without waiting for the fade-in
    // to end.
    if (CameraFader* fader = _scene->fader.get())
        if (StaticBehaviour* host = StaticBehaviour::GetInstance()) host->startRoutine(fader->FadeIn());
    if (SceneFinder* finder = SceneFinder::I())
        if (VrToggleGroup* group = finder->mainToggleGroup().get()) group->SetActiveToggle(0);
    if (IntroService* intro = _scene->introService.get()) intro->RunIntro();
}

void ResetService::QuitApplication() { engine::Application::quit(); }

void ResetService::ClearOnlinePuzzleProgress() {
    // Entries may be null and are skipped.
    for (const auto& level : _state.playtestLevels.levels)
        if (level) MainProgressSaver::ClearLevelProgress(*level);
}

// Makes just the saver calls: no fade, no reset of the stage sets and no new save afterwards.
void ResetService::ClearProgress() {
    MainProgressSaver::ClearProgress();
    ClearOnlinePuzzleProgress();
}
