// Out-of-line parts of the menu stand-ins.
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "play/StaticPuzzleLoader.h"
#include "menus/ActionController.h"
#include "menus/IntroService.h"
#include "menus/SpawnTitleStep.h"
#include "menus/WaitForMenuSelectionStep.h"
#include "menus/WaitForUserRestoreChoiceState.h"

// The type is read at each click, so a change made at run time takes effect on the next one.
void ActionController::OnClick() {
    if (type == ControllerActionType::RESTORE_OPEN_MAIN_MENU)
        Dispatcher::Dispatch(RestoreOpenMainAction());
    else if (type == ControllerActionType::RESTORE_OPEN_LEVEL)
        Dispatcher::Dispatch(RestoreOpenLevelAction());
}

// Register and Unregister must name the same object and method, so change the two together.
void WaitForUserRestoreChoiceState::onEnabled() { Dispatcher::Register(this, &WaitForUserRestoreChoiceState::OnAction); }

void WaitForUserRestoreChoiceState::onDisabled() {
    Dispatcher::Unregister(this, &WaitForUserRestoreChoiceState::OnAction);
}

void WaitForUserRestoreChoiceState::OnAction(const ControllerAction& action) {
    if (action.type == ControllerActionType::RESTORE_OPEN_LEVEL)
        GoToState(restoreState.get());
    else if (action.type == ControllerActionType::RESTORE_OPEN_MAIN_MENU)
        GoToState(mainMenuState.get());
}

void WaitForMenuSelectionStep::StartStep() {
    // Cleared before registering, so a repeated step does not start out finished from its last
    // run.
    _finished = false;
    Dispatcher::Register(this, &WaitForMenuSelectionStep::OnAction);
}

void WaitForMenuSelectionStep::onDisabled() { Dispatcher::Unregister(this, &WaitForMenuSelectionStep::OnAction); }

void WaitForMenuSelectionStep::OnAction(const ControllerAction& action) {
    // Only the flag changes: the step stays registered, and finished() remains true until
    // StartStep runs again.
    if (action.type == ControllerActionType::RESTORE_OPEN_LEVEL) _finished = true;
}

void SpawnTitleStep::Run() {
    Dispatcher::Dispatch(SetGameModeAction(Mode::title, false));
    // The mode command goes out even before Setup; only the puzzle load needs both Setup and a
    // loader.
    if (IsSetup() && _staticPuzzleLoader) _staticPuzzleLoader->LoadTitlePuzzle(nullptr);
}

void IntroService::RunIntro() {
    // Counted first, so a run without a title step still counts.
    ++_runs;
    if (SpawnTitleStep* step = _titleStep.get()) step->Run();
}
