// The mouse and keyboard as one world sees them: the pointer's position, three mouse
// buttons and the keys that are held. Nothing here reads a device: a window back end (or
// a test) sets the state, and game code polls it. A press or release is visible as a
// went-down or went-up edge to every query from the moment it is set until the end of the
// frame it was set in (or, set between frames, for the whole next frame). Made on first
// use (InputState::of) and owned by the world, so a new world starts with nothing held.
// Queries and setters allocate nothing.
#pragma once

#include <bitset>
#include <cstdint>

#include "engine/core/FixedStepSystem.h"
#include "engine/math/Types.h"

namespace engine {

class World;

// Keys a driver can report. The desktop driver maps its own key codes onto these.
enum class Key : std::uint16_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

class InputState final : public FixedStepSystem {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    // The world's input state, made (and handed to the world) on first use.
    static InputState& of(World& world);

    // Pixels from the bottom-left of the screen, z 0, as the camera's screen points.
    const Vector3& mousePosition() const { return _mousePosition; }
    bool mousePresent() const { return _mousePresent; }
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;

    bool getKey(Key key) const;
    bool getKeyDown(Key key) const;
    bool getKeyUp(Key key) const;

    // --- set by the window back end or a test ---
    void setMousePosition(const Vector3& pixels);
    // Out of range buttons and Key::None / Key::Count are ignored.
    void setMouseButton(int button, bool held);
    void setKey(Key key, bool held);
    // Lets go of everything (a window losing focus); the releases show as up edges.
    void releaseAll();

    void fixedStep(float) override {}
    // The frame is over: what is held now is what the next frame's edges compare with.
    void beforeEndOfFrame() override;

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static bool validKey(Key key) { return key != Key::None && key < Key::Count; }

    Vector3 _mousePosition{0, 0, 0};
    bool _mousePresent = false;
    std::bitset<kMouseButtons> _buttons, _buttonsBefore;
    std::bitset<kKeys> _keys, _keysBefore;
};

}  // namespace engine
