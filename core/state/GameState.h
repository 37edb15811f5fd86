// The run's situation: mode, menu, fade, focus, set-up, the hand-tracking disclaimer and
// hand poses, each with a change event, plus a few values services leave for each other.
// A setter ignores an equal value; otherwise it stores first, then fires, so handlers
// see the new value (a handler that sets again runs a nested pass first).
#pragma once

#include "core/state/Mode.h"
#include "core/state/Platform.h"
#include "core/types/TransformRef.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"

class GameState {
public:
    engine::Event<Mode> modeChanged;
    engine::Event<bool> menuOpenChanged;
    engine::Event<bool> fadedChanged;
    engine::Event<> onSetupFinished;
    engine::Event<bool> focusChanged;
    engine::Event<bool> onHandTrackingDisclaimerVisible;
    engine::Event<> onShownHandtrackingDisclaimer;
    engine::Event<bool> onHandsOverlappingChanged;
    engine::Event<bool> onHandsInMovePlayareaPoseChanged;

    Mode mode() const { return _mode; }
    bool menuOpen() const { return _menuOpen; }
    bool faded() const { return _faded; }
    bool setupFinished() const { return _setupFinished; }
    bool hasFocus() const { return _hasFocus; }
    bool handTrackingDisclaimerVisible() const { return _handTrackingDisclaimerVisible; }
    bool shownHandTrackingDisclaimer() const { return _shownHandTrackingDisclaimer; }
    bool handsOverlapping() const { return _handsOverlapping; }
    bool handsInMovePlayareaPose() const { return _handsInMovePlayareaPose; }

    void setMode(Mode value);  // logs "[GameState] Game mode changed to <mode>"
    void setMenuOpen(bool value);
    void setFaded(bool value);
    void setSetupFinished(bool value);
    void setHasFocus(bool value);  // logs "[GameState] focus changed to True|False"
    void setHandTrackingDisclaimerVisible(bool value);
    void setShownHandTrackingDisclaimer(bool value);  // logs "[GameState] shown HT disclaimer changed to ..."
    void setHandsOverlapping(bool value);
    void setHandsInMovePlayareaPose(bool value);

    // The menu rests on a surface.
    bool OnSurface() const { return menuDistanceToSurface < 0.015f; }

    // Fixed answers of this build.
    static constexpr Platform platform = Platform::quest;
    static constexpr bool passThroughSupported = true;
    static constexpr bool HasOculusCloudSupport() { return true; }

    float menuDistanceToSurface = 1.2f;
    TransformRef closestSurface{};
    float closestSurfaceHeight = 0.0f;
    engine::Vector3 handTrackingDisclaimerForward{0.0f};
    bool recenterButtonVisible = false;
    engine::Vector3 recenterButtonForward{0.0f};
    int buildNumber = 0;
    bool gripGrab = true;

private:
    Mode _mode = Mode::title;
    bool _menuOpen = false;
    bool _faded = false;
    bool _setupFinished = false;
    bool _hasFocus = true;
    bool _handTrackingDisclaimerVisible = false;
    bool _shownHandTrackingDisclaimer = false;
    bool _handsOverlapping = false;
    bool _handsInMovePlayareaPose = false;
};
