// The input sources over the engine's XR device layer (the devices at the left-hand and
// right-hand nodes and their named features): OpenXR runtimes and the Pico headsets.
// Held flags are polled in the frame step and copied to "previous" after the frame, so
// a went-down or released answer lasts the whole frame the flags changed in; the axes,
// sticks and a few buttons are read when asked.
#pragma once

#include <array>

#include "input/InputSource.h"

class XrPolledInput : public InputSource {
public:
    bool MenuPressed(Hand hand) override { return _menu[Index(hand)]; }
    bool MenuPressed() override { return _menu[0] || _menu[1]; }
    bool MenuDown(Hand hand) override { return Down(_menu, _menuPrev, hand); }
    bool MenuDown() override { return MenuDown(Hand::left) || MenuDown(Hand::right); }
    bool Trigger(Hand hand) override { return _trigger[Index(hand)]; }
    float TriggerAxis(Hand hand) override;
    bool TriggerDown(Hand hand) override { return Down(_trigger, _triggerPrev, hand); }
    bool TriggerUp(Hand hand) override { return Up(_trigger, _triggerPrev, hand); }
    bool Grip(Hand hand) override { return _grip[Index(hand)]; }
    float GripAxis(Hand hand) override;
    bool GripDown(Hand hand) override { return Down(_grip, _gripPrev, hand); }
    bool GripUp(Hand hand) override { return Up(_grip, _gripPrev, hand); }
    bool Gather(Hand hand) override;
    bool Reposition(Hand hand) override;
    engine::Vector2 RotatePieceAxis(Hand hand) override;

protected:
    using Flags = std::array<bool, 2>;
    static int Index(Hand hand) { return hand == Hand::right ? 1 : 0; }
    static bool Down(const Flags& now, const Flags& before, Hand h) { return now[Index(h)] && !before[Index(h)]; }
    static bool Up(const Flags& now, const Flags& before, Hand h) { return !now[Index(h)] && before[Index(h)]; }
    // Reads a button of both devices into `into` (left first) and answers the hand's.
    bool ReadButtons(int feature, Flags& into, Hand hand);
    void onAfterFrame() override;

    Flags _trigger{}, _triggerPrev{}, _grip{}, _gripPrev{}, _menu{}, _menuPrev{};
    float _triggerAxis = 0, _gripAxis = 0;
    std::array<engine::Vector2, 2> _joy{engine::Vector2{0.0f}, engine::Vector2{0.0f}};
    Flags _joyPress{}, _gather{}, _secondary{};
};

// OpenXR: the trigger is pressed above 0.65; some headsets lack a grip, a reposition
// stick click or a secondary button; Vive wands turn pieces by touchpad swipes.
class OpenXrInput : public XrPolledInput {
public:
    bool Grip(Hand hand) override;
    float GripAxis(Hand hand) override;
    bool GripDown(Hand hand) override;
    bool GripUp(Hand hand) override;
    bool Gather(Hand hand) override;
    bool SecondaryButton(Hand hand) override;
    bool Reposition(Hand hand) override;
    engine::Vector2 RotatePieceAxis(Hand hand) override;

protected:
    void onFrame() override;

private:
    static bool NoGrip();
    std::array<engine::Vector2, 2> _touchpadDelta{engine::Vector2{0.0f}, engine::Vector2{0.0f}};
    std::array<engine::Vector2, 2> _prevTouchpadPos{engine::Vector2{0.0f}, engine::Vector2{0.0f}};
};

// Pico: every button is a polled flag, the secondary button included.
class PicoInput : public XrPolledInput {
public:
    bool SecondaryButton(Hand hand) override { return _secondary[Index(hand)]; }
    bool SecondaryButtonDown(Hand hand) override { return Down(_secondary, _secondaryPrev, hand); }

protected:
    void onFrame() override;
    void onAfterFrame() override;

private:
    Flags _secondaryPrev{};
};
