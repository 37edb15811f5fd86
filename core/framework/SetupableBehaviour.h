// The base of scene components that are set up explicitly, once the State exists,
// instead of wiring themselves when the engine creates them. Subclasses add a Setup
// with their dependencies and end it by calling SetupableBehaviour::Setup().
#pragma once

#include "engine/core/Behaviour.h"

class SetupableBehaviour : public engine::Behaviour {
public:
    // Marks the component set up; nothing else.
    virtual void Setup() { _isSetup = true; }
    bool IsSetup() const { return _isSetup; }

private:
    bool _isSetup = false;
};
