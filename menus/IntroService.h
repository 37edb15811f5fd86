// Runs the intro, the tutorial or the session restore at the end of start-up.
// Stand-in: records that it was asked to run.
#pragma once

#include "engine/core/Behaviour.h"

class State;

class IntroService : public engine::Behaviour {
public:
    void SetupAndRun(State* state) {
        _state = state;
        RunIntro();
    }
    void RunIntro() { ++_runs; }
    int runs() const { return _runs; }

private:
    State* _state = nullptr;
    int _runs = 0;
};
