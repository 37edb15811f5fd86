// Plays a solved campaign as a song. Stand-in: keeps the State, listens for completed
// levels and registers its command handler; neither acts yet.
#pragma once

#include "core/commands/ControllerAction.h"
#include "core/framework/SetupableBehaviour.h"

class State;

class PuzzleSongService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state);

protected:
    void onDestroyed() override;

private:
    void OnAction(const ControllerAction& action);

    State* _state = nullptr;
};
