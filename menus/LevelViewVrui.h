// The level menu of one campaign volume. Stand-in: remembers the set it was filled with.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

class State;
namespace Tessorin {
class StageSet;
}

class LevelViewVrui : public engine::Behaviour {
public:
    void Setup(State* state) { _state = state; }
    void PopulateMenu(std::shared_ptr<Tessorin::StageSet> set) {
        _set = std::move(set);
        _populated = true;
    }
    void SelectLastUnlocked() {}

    bool populated() const { return _populated; }
    const std::shared_ptr<Tessorin::StageSet>& set() const { return _set; }

private:
    State* _state = nullptr;
    std::shared_ptr<Tessorin::StageSet> _set;
    bool _populated = false;
};
