/*
 * Translates the game's controls into controller API queries. Trigger, grip and stick name one
 * Primary control for both hands and let the mask choose the controller, while gather, secondary
 * button and reposition choose a different raw button for each hand. Levels, down edges and up
 * edges come straight from the API, so nothing is stored between calls.
 */
#include "input/OculusInput.h"

#include "platform/headset/ControllerInput.h"

using platform::ControllerInput;
using platform::ControllerMask::Active;

bool OculusInput::MenuPressed() { return ControllerInput::getRaw(_openMenuAlt, Active); }
bool OculusInput::MenuDown() { return ControllerInput::getRawDown(_openMenuAlt, Active); }
bool OculusInput::Gather(Hand hand) {
    return ControllerInput::getRaw(hand == Hand::right ? _gatherRight : _gatherLeft, Mask(hand));
}
bool OculusInput::Trigger(Hand hand) { return ControllerInput::get(_grab, Mask(hand)); }
float OculusInput::TriggerAxis(Hand hand) { return ControllerInput::getAxis1D(_grabAxis, Mask(hand)); }
bool OculusInput::TriggerDown(Hand hand) { return ControllerInput::getDown(_grab, Mask(hand)); }
bool OculusInput::TriggerUp(Hand hand) { return ControllerInput::getUp(_grab, Mask(hand)); }
bool OculusInput::Grip(Hand hand) { return ControllerInput::get(_gripButton, Mask(hand)); }
float OculusInput::GripAxis(Hand hand) { return ControllerInput::getAxis1D(_gripAxis, Mask(hand)); }
bool OculusInput::GripDown(Hand hand) { return ControllerInput::getDown(_gripButton, Mask(hand)); }
bool OculusInput::GripUp(Hand hand) { return ControllerInput::getUp(_gripButton, Mask(hand)); }
bool OculusInput::SecondaryButton(Hand hand) {
    // The raw button already tells the hands apart, so the active controller is asked without a
    // hand mask.
    return ControllerInput::getRaw(hand == Hand::right ? _debugRight : _debugLeft, Active);
}
bool OculusInput::SecondaryButtonDown(Hand hand) {
    return ControllerInput::getRawDown(hand == Hand::right ? _debugRight : _debugLeft, Active);
}
bool OculusInput::Reposition(Hand hand) {
    return ControllerInput::getRaw(hand == Hand::right ? _repositionRight : _repositionLeft, Active);
}
// Grip is virtual, so a derived source that replaces it changes this answer too.
bool OculusInput::TwoHandGrip() { return Grip(Hand::left) && Grip(Hand::right); }
engine::Vector2 OculusInput::RotatePieceAxis(Hand hand) {
    // Halves the stick's range: pushed fully to 1 it answers 0.5, which thresholds in callers have
    // to allow for.
    return ControllerInput::getAxis2D(platform::Axis2D::PrimaryThumbstick, Mask(hand)) * 0.5f;
}
