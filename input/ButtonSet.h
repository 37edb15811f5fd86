// The controller button models of the mock hand (trigger, grip, gather, menu). Set up
// with its hand and the State; the button reactions and their visibility follow with
// the button views.
#pragma once

#include "core/framework/SetupableBehaviour.h"
#include "core/types/Hand.h"

class State;

class ButtonSet : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(Hand hand, State* state) {
        _hand = hand;
        _state = state;
        SetupableBehaviour::Setup();
    }
    Hand hand() const { return _hand; }

private:
    Hand _hand = Hand::left;
    State* _state = nullptr;
};
