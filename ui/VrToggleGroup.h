// A group of toggles of which one is selected. Stand-in: remembers the index asked for.
#pragma once

#include "engine/core/Behaviour.h"

class VrToggleGroup : public engine::Behaviour {
public:
    void SetActiveToggle(int index) { _activeIndex = index; }
    int activeIndex() const { return _activeIndex; }

private:
    int _activeIndex = -1;
};
