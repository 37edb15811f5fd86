// Allows moving the whole puzzle only in puzzle and editor modes; follows every mode
// change. Plain object held by its subscription.
#pragma once

#include "core/state/Mode.h"
#include "engine/core/Event.h"

class State;

class InputService {
public:
    explicit InputService(State& state);

private:
    void OnModeChanged(Mode) { Apply(); }
    void Apply();

    State& _state;
    engine::ConnectionSet _connections{this};
};
