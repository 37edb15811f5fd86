// Which player inputs are allowed right now. Services switch them; grabbers, movers and
// menu controllers read them before acting. Setters fire only on a change.
#pragma once

#include "engine/core/Event.h"

// A set of independent gates: switching one leaves the others as they are. The class only records
// what is allowed, so a caller has to ask the getter before it acts.
class InputModel {
public:
    engine::Event<bool> gatherAccesibilityChange;
    engine::Event<bool> grabAccesibilityChange;
    engine::Event<bool> transformAccesibilityChange;
    engine::Event<bool> openMenuAccesibilityChange;
    engine::Event<bool> rotateAccessibilityChange;

    bool gatherEnabled() const { return _gatherEnabled; }
    bool grabEnabled() const { return _grabEnabled; }
    bool transformEnabled() const { return _transformEnabled; }
    bool openMenuEnabled() const { return _openMenuEnabled; }
    bool rotateEnabled() const { return _rotateEnabled; }

    void setGatherEnabled(bool value) { set(_gatherEnabled, value, gatherAccesibilityChange); }
    void setGrabEnabled(bool value) { set(_grabEnabled, value, grabAccesibilityChange); }
    void setTransformEnabled(bool value) { set(_transformEnabled, value, transformAccesibilityChange); }
    void setOpenMenuEnabled(bool value) { set(_openMenuEnabled, value, openMenuAccesibilityChange); }
    void setRotateEnabled(bool value) { set(_rotateEnabled, value, rotateAccessibilityChange); }

private:
    // The field is written before the event goes out, so a listener calling the getter agrees with
    // the value it was handed. On a fresh model setGrabEnabled(false) stores and fires false; a
    // second identical call does nothing.
    static void set(bool& field, bool value, engine::Event<bool>& changed) {
        if (field == value) return;
        field = value;
        changed.fire(value);
    }

    bool _gatherEnabled = true;
    bool _grabEnabled = true;
    bool _transformEnabled = true;
    bool _openMenuEnabled = true;
    // The one input that starts off: rotation needs setRotateEnabled(true) first.
    bool _rotateEnabled = false;
};
