// The headset maker's touch controllers through its controller API. The menu queries
// with a hand keep the base answer: the Start key is read on the active controller.
#pragma once

#include <cstdint>

#include "input/InputSource.h"
#include "platform/headset/HeadsetTypes.h"

// The constants come from separate sets of the controller API, and each has to go to the matching
// call. Since they all share one integer type, the compiler does not notice a button passed where
// an axis is expected.
class OculusInput : public InputSource {
public:
    static constexpr std::uint32_t _left = platform::ControllerMask::Left;
    static constexpr std::uint32_t _right = platform::ControllerMask::Right;
    // A Primary control means the one on the controller the mask selects, so the same value serves
    // both hands.
    static constexpr std::uint32_t _grab = platform::Button::PrimaryIndexTrigger;
    static constexpr std::uint32_t _grabAxis = platform::Axis1D::PrimaryIndexTrigger;
    static constexpr std::uint32_t _gripAxis = platform::Axis1D::PrimaryHandTrigger;
    static constexpr std::uint32_t _gripButton = platform::Button::PrimaryHandTrigger;
    // X is on the left controller and A on the right, so each hand gathers with its own key.
    static constexpr std::uint32_t _gatherLeft = platform::RawButton::X;
    static constexpr std::uint32_t _gatherRight = platform::RawButton::A;
    // These two are what the SecondaryButton queries read.
    static constexpr std::uint32_t _debugLeft = platform::RawButton::Y;
    static constexpr std::uint32_t _debugRight = platform::RawButton::B;
    static constexpr std::uint32_t _openMenuAlt = platform::RawButton::Start;
    // The stick pressed in as a button; its tilt is read separately by RotatePieceAxis.
    static constexpr std::uint32_t _repositionLeft = platform::RawButton::LThumbstick;
    static constexpr std::uint32_t _repositionRight = platform::RawButton::RThumbstick;

    bool MenuPressed() override;
    bool MenuDown() override;
    bool Gather(Hand hand) override;
    bool Trigger(Hand hand) override;
    float TriggerAxis(Hand hand) override;
    bool TriggerDown(Hand hand) override;
    bool TriggerUp(Hand hand) override;
    bool Grip(Hand hand) override;
    float GripAxis(Hand hand) override;
    bool GripDown(Hand hand) override;
    bool GripUp(Hand hand) override;
    bool SecondaryButton(Hand hand) override;
    bool SecondaryButtonDown(Hand hand) override;
    bool Reposition(Hand hand) override;
    bool TwoHandGrip() override;
    engine::Vector2 RotatePieceAxis(Hand hand) override;

protected:
    // Any value other than right selects the left controller.
    static std::uint32_t Mask(Hand hand) { return hand == Hand::right ? _right : _left; }
};
