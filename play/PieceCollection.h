// The pieces in play. Stand-in: keeps the State once set up; Clear() has nothing to clear.
#pragma once

#include "engine/core/Behaviour.h"

class State;

class PieceCollection : public engine::Behaviour {
public:
    void Setup(State* state) { _state = state; }
    void Clear() {}
    bool IsSetup() const { return _state != nullptr; }

private:
    State* _state = nullptr;
};
