// One state of a MonoStateMachine: its scene object is active exactly while it is the
// current state. A state does its work in its own enable, disable and frame callbacks and
// leaves with GoToState (another state, or null to finish the machine).
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Event.h"

class MonoState : public StateBehaviour {
public:
    engine::Event<MonoState*> ToState;
    engine::Event<> Exit;

protected:
    // Asks the owning machine to move on. Before the machine has subscribed (during the
    // state's own enable callback) nobody listens and nothing happens.
    void GoToState(MonoState* monoState) {
        if (monoState)
            ToState.fire(monoState);
        else
            Exit.fire();
    }
};
