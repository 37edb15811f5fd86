// Runs the intro, the tutorial or the session restore at the end of start-up.
// Stand-in: counts its runs and runs the title step of the intro.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class State;
class SpawnTitleStep;

class IntroService : public engine::Behaviour {
public:
    // Scene wiring: the title step the intro ends with.
    engine::Ref<SpawnTitleStep> _titleStep;

    void SetupAndRun(State* state) {
        _state = state;
        RunIntro();
    }
    void RunIntro();
    int runs() const { return _runs; }

private:
    State* _state = nullptr;
    int _runs = 0;
};
