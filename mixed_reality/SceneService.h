// The room scene: furniture and walls. Stand-in: logs its set-up and registers its
// command handler (room editing acts on nothing yet); unregisters when destroyed.
#pragma once

#include "core/commands/ControllerAction.h"
#include "engine/core/Behaviour.h"

class State;

class SceneService : public engine::Behaviour {
public:
    void Setup(State* state);

protected:
    void onDestroyed() override;

private:
    void OnAction(const ControllerAction& action);

    State* _state = nullptr;
};
