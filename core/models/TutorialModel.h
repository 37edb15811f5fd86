// Progress of the intro: whether the player is past the first-time intro and whether this
// run's intro steps are done. Setters fire only on a change.
#pragma once

#include "engine/core/Event.h"

class TutorialModel {
public:
    engine::Event<> OnIntroCompleted;
    engine::Event<> OnIntroStepsCompleted;

    bool firstTimeIntoCompleted() const { return _firstTimeIntoCompleted; }
    void setFirstTimeIntoCompleted(bool value) {
        if (value == _firstTimeIntoCompleted) return;
        _firstTimeIntoCompleted = value;
        OnIntroCompleted.fire();
    }

    bool introStepsCompleted() const { return _introStepsCompleted; }
    void setIntroStepsCompleted(bool value) {
        if (value == _introStepsCompleted) return;
        _introStepsCompleted = value;
        OnIntroStepsCompleted.fire();
    }

private:
    bool _firstTimeIntoCompleted = false;
    bool _introStepsCompleted = false;
};
