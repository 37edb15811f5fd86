// The touch controllers with tracked hands merged in: an index pinch of a usable tracked
// hand (tracked, no system gesture) counts as the trigger, and with hand tracking on a
// ring pinch as the secondary button. Its frame step keeps the merged trigger's edges:
// a pinch that starts while the trigger is held makes no down edge, and letting go of
// one while the other goes on makes no up edge; the controller's own edges still count.
#pragma once

#include <array>

#include "input/Finger.h"
#include "input/OculusInput.h"

class OculusHandInput : public OculusInput {
public:
    bool Trigger(Hand hand) override;
    bool TriggerDown(Hand hand) override;
    bool TriggerUp(Hand hand) override;
    bool SecondaryButtonDown(Hand hand) override;

    // Tracked and no system gesture in progress.
    bool HandCanTrack(Hand hand) const;
    bool FingerPinching(Hand hand, Finger finger) const;
    bool OneOrMoreFingersPinching(Hand hand) const;
    // The fingertip is closer to the thumb tip than two thirds of a grid cell.
    bool FingerNearPinch(Hand hand, Finger finger) const;
    bool OneOrMoreFingersNearPinching(Hand hand) const;

protected:
    void onFrame() override;

private:
    struct Edges {
        bool pinched = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
    };
    static int Index(Hand hand) { return hand == Hand::right ? 1 : 0; }
    std::array<Edges, 2> _edges{};
};
