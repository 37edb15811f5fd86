// Out-of-line parts of the audio stand-ins.
#include "audio/PuzzleSongService.h"
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"

// Keeps the state and registers the command handler, which onDestroyed unregisters again; that
// handler and the completion listener do nothing. A null state skips only the subscription.
void PuzzleSongService::Setup(State* state) {
    _state = state;
    if (state) connections() += state->activeLevel.onActiveLevelCompleted.subscribe([] {});
    Dispatcher::Register(this, &PuzzleSongService::OnAction);
    SetupableBehaviour::Setup();
}

void PuzzleSongService::onDestroyed() { Dispatcher::Unregister(this, &PuzzleSongService::OnAction); }

void PuzzleSongService::OnAction(const ControllerAction&) {}
