// Plays the credits puzzle's song. Stand-in: keeps what start-up gives it.
#pragma once

#include "engine/core/Behaviour.h"

class State;
class StaticPuzzleLoader;

class CreditSong : public engine::Behaviour {
public:
    void Setup(State* state, StaticPuzzleLoader* staticPuzzleLoader) {
        _state = state;
        _staticPuzzleLoader = staticPuzzleLoader;
    }
    bool IsSetup() const { return _state != nullptr; }

private:
    State* _state = nullptr;
    StaticPuzzleLoader* _staticPuzzleLoader = nullptr;
};
