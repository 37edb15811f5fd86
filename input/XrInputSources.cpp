/*
 * Small readers fetch one feature of one hand's device, and the two sources build their answers on
 * them. The frame step fills the held flags and the after-frame step copies them to the previous
 * set; a press or release is a difference between the two. The OpenXR source adds exceptions by
 * headset on top of the shared behaviour, while the Pico source takes its flags straight from
 * button features.
 */
#include "input/XrInputSources.h"

#include "core/headset/VrUtils.h"
#include "platform/xr/XrDevices.h"

namespace {

using platform::XrBoolFeature;

platform::XrDevice Device(Hand hand) {
    // Anything but right means the left hand, the same rule Index uses for the arrays.
    return platform::XrDevices::deviceAtNode(hand == Hand::right ? platform::XrNode::RightHand
                                                                 : platform::XrNode::LeftHand);
}

bool ReadBool(Hand hand, XrBoolFeature feature) {
    // Starts at false so that a read that writes nothing counts as not pressed; the axis and stick
    // readers start at zero for the same reason.
    bool value = false;
    Device(hand).tryGetFeatureValue(feature, value);
    return value;
}

float ReadFloat(Hand hand, platform::XrFloatFeature feature) {
    float value = 0.0f;
    Device(hand).tryGetFeatureValue(feature, value);
    return value;
}

engine::Vector2 ReadStick(Hand hand) {
    engine::Vector2 value{0.0f};
    Device(hand).tryGetFeatureValue(platform::XrVector2Feature::Primary2DAxis, value);
    return value;
}

bool Is(HMD hmd) { return VrUtils::GetHmd() == hmd; }

}  // namespace

float XrPolledInput::TriggerAxis(Hand hand) { return _triggerAxis = ReadFloat(hand, platform::XrFloatFeature::Trigger); }
float XrPolledInput::GripAxis(Hand hand) { return _gripAxis = ReadFloat(hand, platform::XrFloatFeature::Grip); }

bool XrPolledInput::ReadButtons(int feature, Flags& into, Hand hand) {
    // Both hands are read whichever one is asked about, so the stored pair comes from a single
    // call.
    into[0] = ReadBool(Hand::left, static_cast<XrBoolFeature>(feature));
    into[1] = ReadBool(Hand::right, static_cast<XrBoolFeature>(feature));
    return into[Index(hand)];
}

bool XrPolledInput::Gather(Hand hand) { return ReadButtons(static_cast<int>(XrBoolFeature::PrimaryButton), _gather, hand); }
bool XrPolledInput::Reposition(Hand hand) {
    return ReadButtons(static_cast<int>(XrBoolFeature::Primary2DAxisClick), _joyPress, hand);
}

engine::Vector2 XrPolledInput::RotatePieceAxis(Hand hand) {
    _joy[0] = ReadStick(Hand::left);
    _joy[1] = ReadStick(Hand::right);
    // Halved, so a stick pushed fully to 1 gives 0.5.
    return _joy[Index(hand)] * 0.5f;
}

void XrPolledInput::onAfterFrame() {
    // This has to come after everything that asks about presses and releases: an earlier copy
    // would make both sets equal and hide the change.
    _triggerPrev = _trigger;
    _gripPrev = _grip;
    _menuPrev = _menu;
}

// --- OpenXR ---

bool OpenXrInput::NoGrip() { return Is(HMD::index) || Is(HMD::vive) || Is(HMD::wmr); }
// Where NoGrip holds, the four grip answers are forced to released or zero here, although the
// frame step still fills _grip.
bool OpenXrInput::Grip(Hand hand) { return !NoGrip() && XrPolledInput::Grip(hand); }
float OpenXrInput::GripAxis(Hand hand) { return NoGrip() ? 0.0f : XrPolledInput::GripAxis(hand); }
bool OpenXrInput::GripDown(Hand hand) { return !NoGrip() && XrPolledInput::GripDown(hand); }
bool OpenXrInput::GripUp(Hand hand) { return !NoGrip() && XrPolledInput::GripUp(hand); }

bool OpenXrInput::Gather(Hand hand) {
    // On Vive the stick click gathers, which is why Reposition, otherwise bound to the same click,
    // answers false there.
    if (Is(HMD::vive)) return ReadButtons(static_cast<int>(XrBoolFeature::Primary2DAxisClick), _joyPress, hand);
    if (Is(HMD::wmr)) return ReadButtons(static_cast<int>(XrBoolFeature::Secondary2DAxisClick), _joyPress, hand);
    return XrPolledInput::Gather(hand);
}

bool OpenXrInput::SecondaryButton(Hand hand) {
    if (Is(HMD::wmr)) return false;
    return ReadButtons(static_cast<int>(XrBoolFeature::SecondaryButton), _secondary, hand);
}

bool OpenXrInput::Reposition(Hand hand) { return !(Is(HMD::vive) || Is(HMD::wmr)) && XrPolledInput::Reposition(hand); }

engine::Vector2 OpenXrInput::RotatePieceAxis(Hand hand) {
    // Uses the swipe worked out in the frame step, so asking twice in a frame gives the same turn;
    // a move of 0.05 becomes 0.4.
    if (Is(HMD::vive)) return _touchpadDelta[Index(hand)] * 8.0f;
    _joy[0] = ReadStick(Hand::left);
    _joy[1] = ReadStick(Hand::right);
    // Dead zone: a stick at (0.2, 0.1) has length 0.22 and counts as centred, while one at (0.3,
    // 0) passes unreduced.
    if (Is(HMD::wmr))
        for (engine::Vector2& j : _joy)
            if (glm::length(j) < 0.25f) j = engine::Vector2{0.0f};
    return _joy[Index(hand)] * 0.5f;
}

void OpenXrInput::onFrame() {
    // TriggerAxis also stores its reading in _triggerAxis, one field shared by both hands, so
    // after this loop it holds the right hand's value.
    for (Hand hand : {Hand::left, Hand::right}) _trigger[Index(hand)] = TriggerAxis(hand) > 0.65f;
    for (Hand hand : {Hand::left, Hand::right}) _grip[Index(hand)] = ReadBool(hand, XrBoolFeature::GripButton);
    for (Hand hand : {Hand::left, Hand::right}) _menu[Index(hand)] = ReadBool(hand, XrBoolFeature::MenuButton);
    if (!Is(HMD::vive)) return;
    // A swipe turns the piece; the first frame of a touch gives nothing.
    for (Hand hand : {Hand::left, Hand::right}) {
        const int i = Index(hand);
        const engine::Vector2 pos = _joy[i] = ReadStick(hand);
        const engine::Vector2 d = _prevTouchpadPos[i];
        // A previous position of about zero is taken as no touch. First contact at (0.3, 0)
        // therefore gives no jump, and moving on to (0.35, 0) gives (0.05, 0).
        _touchpadDelta[i] = glm::dot(d, d) < 1e-10f ? engine::Vector2{0.0f} : pos - d;
        _prevTouchpadPos[i] = pos;
    }
}

// --- Pico ---

void PicoInput::onFrame() {
    for (Hand hand : {Hand::left, Hand::right}) {
        const int i = Index(hand);
        // Takes the device's own pressed state, with no axis threshold as in the OpenXR source.
        _trigger[i] = ReadBool(hand, XrBoolFeature::TriggerButton);
        _grip[i] = ReadBool(hand, XrBoolFeature::GripButton);
        _menu[i] = ReadBool(hand, XrBoolFeature::MenuButton);
        _secondary[i] = ReadBool(hand, XrBoolFeature::SecondaryButton);
    }
}

void PicoInput::onAfterFrame() {
    // The base copy is still needed for trigger, grip and menu; without the extra copy below,
    // SecondaryButtonDown would stay true for as long as the button is held.
    XrPolledInput::onAfterFrame();
    _secondaryPrev = _secondary;
}
