/*
 * Each setter leans on store to learn whether anything changed, and only then logs, where it logs
 * at all, and fires. The log line comes before the event, so it precedes whatever the handlers
 * print.
 */
#include "core/state/GameState.h"

#include <string>

#include "engine/core/Log.h"

namespace {

const char* boolName(bool value) { return value ? "True" : "False"; }

// Returns true only if the field changed. The starting values count too: the mode begins as title,
// so a first setMode(Mode::title) neither logs nor fires.
template <class T>
bool store(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void GameState::setMode(Mode value) {
    if (!store(_mode, value)) return;
    engine::log::info("[GameState] Game mode changed to " + std::string(ToString(value)));
    modeChanged.fire(value);
}

void GameState::setMenuOpen(bool value) {
    if (store(_menuOpen, value)) menuOpenChanged.fire(value);
}

void GameState::setFaded(bool value) {
    if (store(_faded, value)) fadedChanged.fire(value);
}

void GameState::setSetupFinished(bool value) {
    // The event carries no value and fires on a change either way, so a handler that cares must
    // read setupFinished().
    if (store(_setupFinished, value)) onSetupFinished.fire();
}

void GameState::setHasFocus(bool value) {
    if (!store(_hasFocus, value)) return;
    engine::log::info(std::string("[GameState] focus changed to ") + boolName(value));
    focusChanged.fire(value);
}

void GameState::setHandTrackingDisclaimerVisible(bool value) {
    if (store(_handTrackingDisclaimerVisible, value))
        onHandTrackingDisclaimerVisible.fire(value);
}

void GameState::setShownHandTrackingDisclaimer(bool value) {
    if (!store(_shownHandTrackingDisclaimer, value)) return;
    engine::log::info(std::string("[GameState] shown HT disclaimer changed to ") + boolName(value));
    // Also fires without a value when the flag goes back to false.
    onShownHandtrackingDisclaimer.fire();
}

void GameState::setHandsOverlapping(bool value) {
    if (store(_handsOverlapping, value)) onHandsOverlappingChanged.fire(value);
}

void GameState::setHandsInMovePlayareaPose(bool value) {
    if (store(_handsInMovePlayareaPose, value))
        onHandsInMovePlayareaPoseChanged.fire(value);
}
