/*
 * Turns save-slot actions into confirmation pages and carries out the confirmed switch, new game
 * or deletion. Slots with a save are loaded from disk into the save file model, which then decides
 * whether a switch resumes a game or starts a new one. Resuming happens at once, while a fresh
 * slot, or the current one after deletion, goes through a routine that fades out, resets, saves
 * and runs the intro. Setup must come before any other call that uses the state or the model.
 */
#include "flows/slots/SaveFileService.h"

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/save/BinarySaver.h"
#include "core/save/CustomPuzzleProgressSaver.h"
#include "core/save/MainProgressSaver.h"
#include "core/save/PathCreator.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "menus/IntroService.h"
#include "menus/LevelViewVrui.h"
#include "menus/WarningMenu.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/StaticPuzzleLoader.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "ui/CameraFader.h"
#include "core/localisation/Localisation.h"

SaveFileService::~SaveFileService() {
    // Setup may never have run, in which case there is nothing to unregister.
    if (_registered) Dispatcher::Unregister(this, &SaveFileService::RegisterActions);
}

void SaveFileService::Setup(State& state, Grid* grid, PieceCollection* pieceCollection, CameraFader* fader,
                            IntroService* introService, WarningMenu* warningMenu, StaticPuzzleLoader* staticPuzzleLoader) {
    _state = &state;
    _saveFileModel = &state.saveFileModel;
    _grid = grid;
    _pieceCollection = pieceCollection;
    _fader = fader;
    _introService = introService;
    _warningMenu = warningMenu;
    _staticPuzzleLoader = staticPuzzleLoader;
    // Needs _saveFileModel, set above. Slot indices are zero-based, so the three slots are 0 to 2.
    LoadIfExists(0);
    LoadIfExists(1);
    LoadIfExists(2);
    // Registered last, so that no action arrives before the pointers are set and the slots are
    // loaded.
    Dispatcher::Register(this, &SaveFileService::RegisterActions);
    _registered = true;
}

// An action only opens a page; nothing is switched or deleted until the page's confirm callback
// runs.
void SaveFileService::RegisterActions(const ControllerAction& action) {
    switch (action.type) {
        case ControllerActionType::SWITCH_TO_SAVEFILE: ShowLoadGameWarning(action.As<SwitchToSaveFileAction>().index); break;
        case ControllerActionType::CREATE_SAVEFILE: ShowNewGameWarning(action.As<CreateSaveFileAction>().index); break;
        case ControllerActionType::DELETE_SAVEFILE: ShowDeleteWarning(action.As<DeleteSaveFileAction>().index); break;
        default: break;
    }
}

// Decides whether the pages warn of lost progress: a puzzle must be open, with a level that is not
// completed. On the title, or with a solved level, the explanation stays empty.
bool SaveFileService::PuzzleOpenAndUnsolved() const {
    const auto& level = _state->activeLevel.level();
    return _state->gameState.mode() == Mode::puzzle && level && level->progress() != Progress::Completed;
}

void SaveFileService::ShowLoadGameWarning(int index) {
    WarningParams p;
    // The player sees slots counted from 1, so index 0 is shown as "1?".
    p.titleString = Localisation::GetLocalisedValue("ui_settings_sav_warn_loadSaveFileTitle") + " " +
                    std::to_string(index + 1) + "?";
    p.explainerString = PuzzleOpenAndUnsolved() ? Localisation::GetLocalisedValue("ui_settings_sav_warn_progressLost") : "";
    p.backPage = "Settings";
    p.backOnConfirm = true;
    p.confirmCallback = [this, index] { SwitchToSaveFile(index); };
    _warningMenu->OpenWarning(std::move(p));
}

void SaveFileService::ShowNewGameWarning(int index) {
    WarningParams p;
    p.titleString = Localisation::GetLocalisedValue("ui_settings_sav_warn_newGameTitle");
    p.explainerString = PuzzleOpenAndUnsolved() ? Localisation::GetLocalisedValue("ui_settings_sav_warn_progressLost") : "";
    p.backPage = "Settings";
    p.backOnConfirm = false;
    // Takes the same path as loading: for a slot without a save in the model, SwitchToSaveFile
    // starts the new game itself.
    p.confirmCallback = [this, index] { SwitchToSaveFile(index); };
    _warningMenu->OpenWarning(std::move(p));
}

void SaveFileService::ShowDeleteWarning(int index) {
    bool current = index == _saveFileModel->profileIndex();
    WarningParams p;
    p.titleString = Localisation::GetLocalisedValue("ui_settings_sav_warn_deleteSaveFileTitle") + " " +
                    std::to_string(index + 1) + " ?";
    p.explainerString = Localisation::GetLocalisedValue(current ? "ui_settings_sav_warn_deleteSaveFileCurrExpl"
                                                                : "ui_settings_sav_warn_deleteSaveFileExpl");
    p.confirmString =
        Localisation::GetLocalisedValue(current ? "ui_settings_sav_warn_confirmDelCurr" : "ui_settings_sav_warn_confirmDel");
    p.backPage = "Settings";
    // Deleting slot 1 while slot 1 is active gives false, since confirming then starts the intro
    // routine, which dispatches its own menu action. Deleting slot 2 instead gives true, as play
    // goes on undisturbed.
    p.backOnConfirm = !current;
    p.confirmCallback = [this, index] { DeleteSaveFile(index); };
    _warningMenu->OpenWarning(std::move(p));
}

void SaveFileService::SwitchToSaveFile(int index) {
    // Rereads the slot being left, so the model holds what was last saved there. It must precede
    // setProfileIndex, after which profileIndex() names the new slot.
    LoadIfExists(_saveFileModel->profileIndex());
    _saveFileModel->setProfileIndex(index);
    if (_saveFileModel->HasSaveFile(index)) {
        engine::log::info("[SaveFileService] Switching to existing save file " + std::to_string(index));
        // Back to the starting state before loading, so that the previous slot's progress does not
        // remain under the loaded one.
        ResetProgressAndVrui();
        MainProgressSaver::LoadMainProgressIfExists();
        // The selection made inside the reset came before the load, so it has to be made again
        // from the loaded progress.
        SelectLastUnlocked();
        // When the title is already showing, the board is left untouched.
        if (_state->gameState.mode() != Mode::title) {
            if (_grid) _grid->Clear();
            if (_pieceCollection) _pieceCollection->Clear();
            if (_staticPuzzleLoader) _staticPuzzleLoader->LoadTitlePuzzle(nullptr);
            _state->gameState.setMode(Mode::title);
        }
        TrackSwitchSave(_saveFileModel->profileIndex());
    } else {
        engine::log::info("[SaveFileService] Switching to new save file " + std::to_string(index));
        // Started, not awaited: the lines after it do not wait for the fade and reset to finish.
        startRoutine(ResetProgressAndRunIntro(index));
        TrackCreateSave(_saveFileModel->profileIndex());
    }
    CustomPuzzleProgressSaver::LoadAndSetProgress();
}

void SaveFileService::ResetProgressAndVrui() {
    if (_state->mainStageSet) {
        _state->mainStageSet->SetAllProgress(Progress::Locked);
        _state->mainStageSet->UnlockFirst();
    }
    if (_state->volumeTwo) {
        _state->volumeTwo->SetAllProgress(Progress::Locked);
        _state->volumeTwo->UnlockFirstStageFull();
    }
    // The pack is optional and is reset only once its set has been loaded.
    if (_state->dlcOne.IsLoaded() && _state->dlcOne.set()) {
        _state->dlcOne.set()->SetAllProgress(Progress::Locked);
        _state->dlcOne.set()->UnlockFirstStageFull();
    }
    // These levels return to Unlocked rather than Locked, so all of them stay open to play.
    _state->customLevels.SetAllProgress(Progress::Unlocked);
    _state->playtestLevels.SetAllProgress(Progress::Unlocked);
    SelectLastUnlocked();
}

// Both callers pass the active profile's index: a switch sets it beforehand, and a deletion comes
// here only for the current slot.
engine::Routine SaveFileService::ResetProgressAndRunIntro(int index) {
    if (_fader) co_await _fader->FadeOut();
    ResetProgressAndVrui();
    MainProgressSaver::SaveProgress();
    CustomPuzzleProgressSaver::SaveProgress();
    // Reads the slot back after the save above, so the model gains an entry for the new game.
    // Before the save there would be no file to find.
    LoadIfExists(index);
    if (_grid) _grid->Clear();
    if (_pieceCollection) _pieceCollection->Clear();
    Dispatcher::Dispatch(SetMenuAction(AnchorPosition::center, false));
    _state->input.setOpenMenuEnabled(false);
    _state->gameState.setMode(Mode::title);
    // Runs beside the intro, which does not wait for it.
    if (_fader) startRoutine(_fader->FadeIn());
    if (_introService) _introService->RunIntro();
}

void SaveFileService::SelectLastUnlocked() {
    for (LevelViewVrui* view : _levelViews)
        if (view) view->SelectLastUnlocked();
}

// Asks the disk, not the model, so the answer can differ from HasSaveFile until LoadIfExists has
// run.
bool SaveFileService::HasSaveForProfile(int index) {
    std::string path = PathCreator::Get()->GetMainFilepath(index);
    bool exists = BinarySaver::SaveExists(path);
    engine::log::info("[SaveFileService] Checking progress for savefile " + std::to_string(index) + " at location " + path +
                      " => " + (exists ? "True" : "False"));
    return exists;
}

void SaveFileService::LoadIfExists(int index) {
    if (!HasSaveForProfile(index)) return;
    // If the file cannot be turned into data, the model keeps whatever it held for this slot.
    if (auto data = BinarySaver::Load<ProgressData>(PathCreator::Get()->GetMainFilepath(index)))
        _saveFileModel->AddSaveFile(index, std::make_shared<ProgressData>(std::move(*data)));
}

// Removes the model entry and the slot's files. For another slot that is all; the current slot is
// then started afresh by the intro routine, which saves again under the same index.
void SaveFileService::DeleteSaveFile(int index) {
    engine::log::info("[SaveFileService] Deleting save file " + std::to_string(index));
    _saveFileModel->RemoveSaveFile(index);
    BinarySaver::DeleteSaveFile(PathCreator::Get()->GetMainFilepath(index));
    BinarySaver::DeleteSaveFile(PathCreator::Get()->GetCustomFilepath(index));
    // The slot's flags go with it: a new game there inherits nothing of the deleted one.
    const std::string variables = PathCreator::Get()->GetPlayerVariablesFilepath(index);
    if (BinarySaver::SaveExists(variables)) BinarySaver::DeleteSaveFile(variables);
    bool current = index == _saveFileModel->profileIndex();
    // The variables in memory belong to the active profile, so deleting another slot must not
    // reset them.
    if (current) _state->playerVariables.Reset();
    if (!current) {
        TrackDeleteSave(index, false);
        return;
    }
    startRoutine(ResetProgressAndRunIntro(index));
    TrackDeleteSave(index, true);
}

// Covers the main set and volume two, and saves at once, so the unlocking is not limited to this
// session.
void SaveFileService::UnlockAll() {
    if (_state->mainStageSet) _state->mainStageSet->UnlockAll();
    if (_state->volumeTwo) _state->volumeTwo->UnlockAll();
    MainProgressSaver::SaveProgress();
}

void SaveFileService::TrackSwitchSave(int index) {
    engine::Json p = engine::Json::object();
    p["saveFileIndex"] = index;
    Analytics::TrackEvent(AnalyticsEvents::saveFileSwitched, p);
}

void SaveFileService::TrackCreateSave(int index) {
    engine::Json p = engine::Json::object();
    p["saveFileIndex"] = index;
    Analytics::TrackEvent(AnalyticsEvents::saveFileCreated, p);
}

void SaveFileService::TrackDeleteSave(int deletedIndex, bool currentFile) {
    engine::Json p = engine::Json::object();
    p["deletedCurrentSave"] = currentFile;
    p["saveFileIndex"] = deletedIndex;
    Analytics::TrackEvent(AnalyticsEvents::saveFileDeleted, p);
}
