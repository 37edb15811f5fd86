// The mixed-reality capture camera. Stand-in: registers its command handler, which acts
// on nothing yet.
#pragma once

#include "core/commands/ControllerAction.h"
#include "engine/core/Behaviour.h"

class State;

class MixedRealityCamService : public engine::Behaviour {
public:
    void Setup(State* state);

protected:
    void onDestroyed() override;

private:
    void OnAction(const ControllerAction& action);

    State* _state = nullptr;
};
