// How the spectator camera for onlookers is set up. The spectator camera service writes
// it; its views and movement subscribe. Setters fire only on a change; lockToCenter and
// snapYaw have no event, and lockPitch fires onLockYawChanged (its listeners know it so).
#pragma once

#include "core/models/SpectatorCam.h"
#include "engine/core/Event.h"

// Plain state with change events: each setter below either goes through set(), which stores and
// announces, or writes its field silently. No setter touches a second field, so options that
// belong together have to be set one by one.
class SpectatorCamModel {
public:
    engine::Event<SpectatorCam> onCamTypeChanged;
    engine::Event<bool> onOrthoChanged;
    engine::Event<bool> onShowUiChanged;
    engine::Event<bool> onShowAvatarChanged;
    // Carries the new visibility and fires only on a change, like the events whose names end in
    // Changed.
    engine::Event<bool> onShowHands;
    engine::Event<SpectatorFieldOfView> onFovChanged;
    engine::Event<bool> onLockRollChanged;
    // The bool sent is the pitch lock's new value; the class holds no yaw lock.
    engine::Event<bool> onLockYawChanged;
    engine::Event<bool> onOrbitChanged;

    SpectatorCam camType() const { return _camType; }
    bool ortho() const { return _ortho; }
    bool showUi() const { return _showUi; }
    bool showAvatar() const { return _showAvatar; }
    bool showHands() const { return _showHands; }
    SpectatorFieldOfView fov() const { return _fov; }
    bool lockRoll() const { return _lockRoll; }
    bool lockPitch() const { return _lockPitch; }
    bool lockToCenter() const { return _lockToCenter; }
    bool snapYaw() const { return _snapYaw; }
    bool orbit() const { return _orbit; }

    void setCamType(SpectatorCam value) { set(_camType, value, onCamTypeChanged); }
    void setOrtho(bool value) { set(_ortho, value, onOrthoChanged); }
    void setShowUi(bool value) { set(_showUi, value, onShowUiChanged); }
    void setShowAvatar(bool value) { set(_showAvatar, value, onShowAvatarChanged); }
    void setShowHands(bool value) { set(_showHands, value, onShowHands); }
    void setFov(SpectatorFieldOfView value) { set(_fov, value, onFovChanged); }
    void setLockRoll(bool value) { set(_lockRoll, value, onLockRollChanged); }
    void setLockPitch(bool value) { set(_lockPitch, value, onLockYawChanged); }
    // Stored silently: code that depends on this has to read lockToCenter() again whenever it
    // needs the value. The same goes for snapYaw below.
    void setLockToCenter(bool value) { _lockToCenter = value; }
    void setSnapYaw(bool value) { _snapYaw = value; }
    void setOrbit(bool value) { set(_orbit, value, onOrbitChanged); }

private:
    // T has to come out the same for the field, the value and the event, so pairing a field with
    // an event of another type does not compile. On a fresh model setFov(wide) differs from
    // normal, is stored and fires wide; repeating it fires nothing.
    template <class T>
    static void set(T& field, T value, engine::Event<T>& changed) {
        if (field == value) return;
        field = value;
        changed.fire(value);
    }

    // These starting values are never announced, so a subscriber has to read the getters once to
    // begin in the right state.
    SpectatorCam _camType = SpectatorCam::smooth;
    bool _ortho = false;
    bool _showUi = true;
    bool _showAvatar = true;
    bool _showHands = true;
    SpectatorFieldOfView _fov = SpectatorFieldOfView::normal;
    bool _lockRoll = false;
    bool _lockPitch = false;
    bool _lockToCenter = false;
    bool _snapYaw = false;
    bool _orbit = false;
};
