// One headset runtime's controls in the game's vocabulary: trigger, grip, gather, menu,
// secondary button, reposition and the piece-rotation stick, each per hand. The base
// answers nothing held, zero axes; each runtime's source replaces what it has.
// "Down" and "Up" answers are this frame's edges.
#pragma once

#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

class InputSource : public engine::Behaviour {
public:
    ~InputSource() override = 0;

    virtual bool MenuPressed(Hand) { return false; }
    virtual bool MenuPressed() { return false; }
    virtual bool MenuDown(Hand) { return false; }
    virtual bool MenuDown() { return false; }
    virtual bool Gather(Hand) { return false; }
    virtual bool Trigger(Hand) { return false; }
    virtual float TriggerAxis(Hand) { return 0.0f; }
    virtual bool TriggerDown(Hand) { return false; }
    virtual bool TriggerUp(Hand) { return false; }
    virtual bool Grip(Hand) { return false; }
    virtual float GripAxis(Hand) { return 0.0f; }
    virtual bool GripDown(Hand) { return false; }
    virtual bool GripUp(Hand) { return false; }
    virtual bool SecondaryButton(Hand) { return false; }
    virtual bool SecondaryButtonDown(Hand) { return false; }
    virtual bool Reposition(Hand) { return false; }
    // Both grips; the right one is asked only when the left is held.
    virtual bool TwoHandGrip() { return Grip(Hand::left) && Grip(Hand::right); }
    virtual engine::Vector2 RotatePieceAxis(Hand) { return engine::Vector2{0.0f}; }
};

inline InputSource::~InputSource() = default;

// Runtimes whose controls the game does not map answer the base answers.
class SteamVrInput : public InputSource {};
class SteamVrInput2 : public InputSource {};
class IndexInput : public InputSource {};
