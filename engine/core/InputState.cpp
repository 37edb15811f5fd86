/*
 * Holds two sets of button and key bits, the current one changed by the setters and the one copied
 * at the end of the last frame, and finds edges by comparing them. Registering as a fixed-step
 * system gets it the once-per-frame call that makes this copy.
 */
#include "engine/core/InputState.h"

#include <memory>

#include "engine/core/World.h"

namespace engine {

InputState& InputState::of(World& world) {
    if (InputState* existing = world.findFixedStepSystem<InputState>()) return *existing;
    return static_cast<InputState&>(world.adoptFixedStepSystem(std::make_unique<InputState>()));
}

namespace {
bool validButton(int button) { return button >= 0 && button < InputState::kMouseButtons; }
}  // namespace

// The range check must come first, because operator[] on a bitset does not check its index.
bool InputState::getMouseButton(int button) const { return validButton(button) && _buttons[button]; }
bool InputState::getMouseButtonDown(int button) const {
    return validButton(button) && _buttons[button] && !_buttonsBefore[button];
}
bool InputState::getMouseButtonUp(int button) const {
    return validButton(button) && !_buttons[button] && _buttonsBefore[button];
}

bool InputState::getKey(Key key) const { return validKey(key) && _keys[static_cast<std::size_t>(key)]; }
bool InputState::getKeyDown(Key key) const {
    const auto i = static_cast<std::size_t>(key);
    return validKey(key) && _keys[i] && !_keysBefore[i];
}
bool InputState::getKeyUp(Key key) const {
    const auto i = static_cast<std::size_t>(key);
    return validKey(key) && !_keys[i] && _keysBefore[i];
}

void InputState::setMousePosition(const Vector3& pixels) {
    _mousePosition = {pixels.x, pixels.y, 0};
    _mousePresent = true;
}

void InputState::setMouseButton(int button, bool held) {
    if (validButton(button)) _buttons[button] = held;
}

void InputState::setKey(Key key, bool held) {
    if (validKey(key)) _keys[static_cast<std::size_t>(key)] = held;
}

void InputState::releaseAll() {
    // Only the current bits are cleared. The earlier ones stay, so whatever was held at the last
    // copy reads as up until beforeEndOfFrame.
    _buttons.reset();
    _keys.reset();
}

void InputState::beforeEndOfFrame() {
    _buttonsBefore = _buttons;
    _keysBefore = _keys;
}

}  // namespace engine
