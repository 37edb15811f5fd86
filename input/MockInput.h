// The desktop mock build's input: the left mouse button is the left hand's trigger, the
// right button the right hand's. Everything else answers the base answer.
#pragma once

#include "input/InputSource.h"

class MockInput : public InputSource {
public:
    bool Trigger(Hand hand) override;
    float TriggerAxis(Hand hand) override { return Trigger(hand) ? 1.0f : 0.0f; }
    bool TriggerDown(Hand hand) override;
    bool TriggerUp(Hand hand) override;

    static int GetMouseButton(Hand hand) { return hand == Hand::right ? 1 : 0; }
};
