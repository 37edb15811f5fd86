// A scene component that takes what it needs from the State in ForceSetup and is set up
// exactly once: by start-up, by its second wave, or when the template holding it is
// instantiated. Setup() runs ForceSetup() every time it is called; the initializers
// skip components already set up.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class State;

class StateBehaviour : public SetupableBehaviour {
public:
    // ForceSetup, then mark set up.
    void Setup() override;

protected:
    // The State as it was when this component first asked (State::instance() then).
    State* state();

    // Takes dependencies from state() and subscribes. Empty here.
    virtual void ForceSetup() {}

private:
    friend class StateBehaviourInitializer;
    friend class PrefabStateBehaviourInitializer;
    // What the initializers do: ForceSetup, then the base mark.
    void SetupOnce();

    State* _state = nullptr;
};
