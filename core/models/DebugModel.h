// Developer display switches (finger joints, interaction helpers, hand-tracking readout).
// Held by the settings model and never stored; setters fire only on a change.
#pragma once

#include "engine/core/Event.h"

class DebugModel {
public:
    engine::Event<bool> ShowJointsChanged;
    engine::Event<bool> ShowInteractionChanged;
    engine::Event<> ShowHandTrackReadoutChanged;

    bool ShowFingerJoints() const { return _showFingerJoints; }
    void setShowFingerJoints(bool value) {
        if (value == _showFingerJoints) return;
        _showFingerJoints = value;
        ShowJointsChanged.fire(value);
    }

    bool ShowInteractionDebug() const { return _showInteractionDebug; }
    void setShowInteractionDebug(bool value) {
        if (value == _showInteractionDebug) return;
        _showInteractionDebug = value;
        ShowInteractionChanged.fire(value);
    }

    bool ShowHandTrackingReadout() const { return _showHandTrackingReadout; }
    void setShowHandTrackingReadout(bool value) {
        if (value == _showHandTrackingReadout) return;
        _showHandTrackingReadout = value;
        ShowHandTrackReadoutChanged.fire();
    }

private:
    bool _showFingerJoints = false;
    bool _showInteractionDebug = false;
    bool _showHandTrackingReadout = false;
};
