/*
 * Turns script calls into the frames, events and callbacks a headset would give the game. Most
 * setters edit `_live`, which update() copies into `_state.current` after moving the old sample to
 * `_state.previous`; headset type, room, granted permissions and OpenVR settings go straight into
 * `_state` and show at once. Focus, mount, tracking and recentre changes also queue a notice,
 * while device connections are found by comparing the two samples. Each update samples first, then
 * fires events, then runs scheduled completions and locates anchors, so handlers see the new
 * frame.
 */
#include "platform/sim/SimulatedHeadset.h"

#include <algorithm>
#include <random>
#include <string>

namespace platform {

namespace {

// A tracked controller held still still reports a little drift; the game reads an
// exactly zero velocity as a controller that is not tracked.
constexpr engine::Vector3 kDrift{0.0f, 0.001f, 0.0f};

int index(Side side) { return static_cast<int>(side); }

// A nonzero seed is used as it is, which makes runs repeatable. Zero draws two values from the
// system and joins them as the high and low halves.
std::uint64_t seedFrom(std::uint64_t seed) {
    if (seed != 0) return seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

SimulatedHeadset::SimulatedHeadset(HeadsetConfig config) {
    _state.headsetType = config.headsetType;
    _state.xrRuntimeName = config.xrRuntimeName;
    _state.headDeviceName = config.headDeviceName;
    _state.leftControllerName = config.leftControllerName;
    _state.rightControllerName = config.rightControllerName;
    _state.colorGamut = config.colorGamut;
    _state.displayFrequencies = config.displayFrequencies;
    // Kept in ascending order whatever the config gives: {120, 72, 90} becomes {72, 90, 120}.
    std::sort(_state.displayFrequencies.begin(), _state.displayFrequencies.end());
    _state.displayFrequency = config.displayFrequency;
    _state.passthroughSupported = config.passthroughSupported;
    _state.passthroughRecommended = config.passthroughRecommended;

    HeadsetFrame& live = _live;
    live.head.present = config.headsetPresent;
    live.head.userPresent = config.mounted;
    live.head.pose.position = {0.0f, 1.6f, 0.0f};
    // Index 0 is the left side and 1 the right, here and in the other two-element arrays; the
    // start positions mirror each other in x.
    live.controllers[0].pose.position = {-0.2f, 1.1f, 0.3f};
    live.controllers[1].pose.position = {0.2f, 1.1f, 0.3f};
    live.hands[0].root.position = {-0.15f, 1.1f, 0.35f};
    live.hands[1].root.position = {0.15f, 1.1f, 0.35f};
    // Must come before `_live` is copied below, so that the first sample already has the right
    // controllers connected.
    applyInputMode(config.inputMode);

    _anchors = std::make_shared<AnchorStore>(_scheduler, config.persistentDataFolder, seedFrom(config.seed));
    _skeletons[0] = std::make_unique<HandSkeleton>(Side::Left);
    _skeletons[1] = std::make_unique<HandSkeleton>(Side::Right);

    // The first frame is sampled at once so that reads before the first update make sense.
    _state.current = _live;
    for (ControllerFrame& c : _state.current.controllers)
        if (c.connected) c.velocity = kDrift;
    // Both samples start equal, so devices present from the start fire no connected event at the
    // first update.
    _state.previous = _state.current;
    for (int i = 0; i < 2; ++i) _skeletons[i]->apply(_state.current.hands[i].root, _state.current.hands[i].curlDegrees);
}

SimulatedHeadset::~SimulatedHeadset() = default;

namespace {
// The first finger (thumb aside) that pinches, which the skeleton bends to meet the thumb.
int PinchingFinger(const HandFrame& h) {
    // The lowest index wins: with fingers 1 and 3 both pinching, the result is 1. No pinch gives
    // -1.
    for (int f = 1; f < FingerCount; ++f)
        if (h.pinching[f]) return f;
    return -1;
}
}  // namespace

// The time step is ignored: latency and anchor timing are counted in calls to this method.
void SimulatedHeadset::update(float /*deltaSeconds*/) {
    ++_frame;
    _state.previous = _state.current;
    // The corrections below touch only this copy. `_live` keeps what the script set, so tracking
    // that was on returns by itself when an absent headset is present again.
    _state.current = _live;
    HeadsetFrame& now = _state.current;

    if (!now.head.present) {
        now.head.userPresent = false;
        now.head.tracking = false;
    }
    for (int i = 0; i < 2; ++i) {
        ControllerFrame& c = now.controllers[i];
        if (!c.connected) {
            // A disconnected controller reports default values. Its scripted pose and held buttons
            // stay in `_live` and show again when it reconnects.
            c = ControllerFrame{};
        } else if (!_velocityScripted[i]) {
            // Reached only without a scripted velocity; a scripted one is kept as set, even if it
            // is zero.
            c.velocity = kDrift;
        }
        HandFrame& h = now.hands[i];
        // Turning hand tracking off overrides each hand's own flag in the sample, and the block
        // below then clears its pinches and system gesture.
        if (!now.handTracking) h.tracked = false;
        if (!h.tracked) {
            h.pinching.fill(false);
            h.pinchStrength.fill(0.0f);
            h.systemGesture = false;
        }
        // Depends on hand tracking being on, not on this hand being seen; the bones are posed only
        // while the hand is tracked.
        if (now.handTracking) _skeletons[i]->markInitialized();
        if (h.tracked) _skeletons[i]->apply(h.root, h.curlDegrees, PinchingFinger(h));
    }

    fireDeviceChanges();

    // Notices fire in the order the script made them. Each is removed before its event fires, so a
    // handler that queues another, for instance through recenter(), gets it delivered in this same
    // loop.
    while (!_notices.empty()) {
        const Notice notice = _notices.front();
        _notices.pop_front();
        switch (notice) {
            case Notice::FocusLost: _events.inputFocusLost.fire(); break;
            case Notice::FocusAcquired: _events.inputFocusAcquired.fire(); break;
            case Notice::Mounted: _events.headsetMounted.fire(); break;
            case Notice::Unmounted: _events.headsetUnmounted.fire(); break;
            case Notice::TrackingLost: _events.trackingLost.fire(); break;
            case Notice::TrackingAcquired: _events.trackingAcquired.fire(); break;
            case Notice::Recentered: _events.recenteredPose.fire(); break;
        }
    }

    // The pump goes first so that a component enabled by a completion can already let the store
    // locate its anchor in this frame.
    _scheduler.pump(_frame);
    _anchors->update(_frame);
}

// Compares the last two samples, so each node fires at most one event per update. A controller
// disconnected and reconnected between two updates fires nothing.
void SimulatedHeadset::fireDeviceChanges() {
    const HeadsetFrame& before = _state.previous;
    const HeadsetFrame& now = _state.current;
    struct Change {
        XrNode node;
        bool was, is;
    };
    const Change changes[] = {
        {XrNode::Head, before.head.present, now.head.present},
        {XrNode::LeftHand, before.controllers[0].connected, now.controllers[0].connected},
        {XrNode::RightHand, before.controllers[1].connected, now.controllers[1].connected},
    };
    for (const Change& c : changes) {
        if (c.was && !c.is) _events.deviceDisconnected.fire(XrDevice(c.node));
        if (!c.was && c.is) _events.deviceConnected.fire(XrDevice(c.node));
    }
}

// --- headset ---

void SimulatedHeadset::putOn() {
    // Calls that change nothing queue nothing. Real changes all count: takeOff() then putOn()
    // before one update fires unmounted and then mounted, though the sample shows no difference.
    if (_live.head.userPresent) return;
    _live.head.userPresent = true;
    _notices.push_back(Notice::Mounted);
}

void SimulatedHeadset::takeOff() {
    if (!_live.head.userPresent) return;
    _live.head.userPresent = false;
    _notices.push_back(Notice::Unmounted);
}

void SimulatedHeadset::setHeadPose(const Pose& pose) { _live.head.pose = pose; }

void SimulatedHeadset::setHeadsetType(HeadsetType type) { _state.headsetType = type; }

// Queues no notice: fireDeviceChanges() finds the change at the next update.
void SimulatedHeadset::setHeadsetPresent(bool present) { _live.head.present = present; }

void SimulatedHeadset::loseInputFocus() {
    if (!_live.head.inputFocus) return;
    _live.head.inputFocus = false;
    _notices.push_back(Notice::FocusLost);
}

void SimulatedHeadset::acquireInputFocus() {
    if (_live.head.inputFocus) return;
    _live.head.inputFocus = true;
    _notices.push_back(Notice::FocusAcquired);
}

void SimulatedHeadset::setVrFocus(bool focused) { _live.head.vrFocus = focused; }

void SimulatedHeadset::loseTracking() {
    if (!_live.head.tracking) return;
    _live.head.tracking = false;
    _notices.push_back(Notice::TrackingLost);
}

void SimulatedHeadset::regainTracking() {
    if (_live.head.tracking) return;
    _live.head.tracking = true;
    _notices.push_back(Notice::TrackingAcquired);
}

// Has no state to compare, so each call fires one event. The poses are not changed.
void SimulatedHeadset::recenter() { _notices.push_back(Notice::Recentered); }

// --- controllers ---

void SimulatedHeadset::applyInputMode(InputMode mode) {
    // Hands and controllers exclude each other. Going back to controllers connects both, including
    // one that setControllerConnected() had disconnected.
    const bool hands = mode == InputMode::Hands;
    _live.handTracking = hands;
    for (ControllerFrame& c : _live.controllers) c.connected = !hands;
}

void SimulatedHeadset::useControllers() { applyInputMode(InputMode::Controllers); }
void SimulatedHeadset::useHands() { applyInputMode(InputMode::Hands); }

// Read from `_live`, so a switch shows here before the next update.
InputMode SimulatedHeadset::inputMode() const {
    return _live.handTracking ? InputMode::Hands : InputMode::Controllers;
}

void SimulatedHeadset::setControllerConnected(Side side, bool connected) {
    // Ignored in hands mode, which keeps both controllers disconnected.
    if (_live.handTracking) return;
    liveController(side).connected = connected;
}

void SimulatedHeadset::setControllerPose(Side side, const Pose& pose) { liveController(side).pose = pose; }

void SimulatedHeadset::setControllerVelocity(Side side, const engine::Vector3& velocity) {
    liveController(side).velocity = velocity;
    // Tells update() not to put the drift over this value.
    _velocityScripted[index(side)] = true;
}

// The zero is not what the game sees: the next update reports the drift again for a connected
// controller.
void SimulatedHeadset::clearControllerVelocity(Side side) {
    liveController(side).velocity = engine::Vector3(0.0f);
    _velocityScripted[index(side)] = false;
}

// Sets the button bit and leaves other held controls alone. For a trigger the analogue value goes
// to full as well, so the two readings agree.
void SimulatedHeadset::press(Side side, ControllerControl control) {
    ControllerFrame& c = liveController(side);
    c.controls |= static_cast<std::uint32_t>(control);
    if (control == ControllerControl::IndexTrigger) c.indexTrigger = 1.0f;
    if (control == ControllerControl::HandTrigger) c.handTrigger = 1.0f;
}

void SimulatedHeadset::release(Side side, ControllerControl control) {
    ControllerFrame& c = liveController(side);
    c.controls &= ~static_cast<std::uint32_t>(control);
    if (control == ControllerControl::IndexTrigger) c.indexTrigger = 0.0f;
    if (control == ControllerControl::HandTrigger) c.handTrigger = 0.0f;
}

// Clears buttons, triggers and stick, but leaves pose, velocity and connection alone.
void SimulatedHeadset::releaseAll(Side side) {
    ControllerFrame& c = liveController(side);
    c.controls = 0;
    c.indexTrigger = 0.0f;
    c.handTrigger = 0.0f;
    c.thumbstick = engine::Vector2(0.0f);
}

void SimulatedHeadset::setIndexTrigger(Side side, float value) {
    ControllerFrame& c = liveController(side);
    c.indexTrigger = std::clamp(value, 0.0f, 1.0f);
    const auto bit = static_cast<std::uint32_t>(ControllerControl::IndexTrigger);
    // The comparison is strict: 0.5 clears the button bit, 0.6 sets it, and 1.7 is clamped to 1
    // and sets it. A low value also lets go of a trigger held by press().
    c.controls = c.indexTrigger > 0.5f ? (c.controls | bit) : (c.controls & ~bit);
}

void SimulatedHeadset::setHandTrigger(Side side, float value) {
    ControllerFrame& c = liveController(side);
    c.handTrigger = std::clamp(value, 0.0f, 1.0f);
    const auto bit = static_cast<std::uint32_t>(ControllerControl::HandTrigger);
    // Same threshold as the index trigger, on this trigger's own bit.
    c.controls = c.handTrigger > 0.5f ? (c.controls | bit) : (c.controls & ~bit);
}

void SimulatedHeadset::setThumbstick(Side side, const engine::Vector2& value) { liveController(side).thumbstick = value; }

// --- hands ---

void SimulatedHeadset::setHandPose(Side side, const Pose& wrist) { liveHand(side).root = wrist; }
// Shows only while hand tracking is on; in controllers mode update() reports the hand as
// untracked.
void SimulatedHeadset::setHandTracked(Side side, bool tracked) { liveHand(side).tracked = tracked; }

// The flag does not depend on the strength: a strength of 0 still counts as pinching. Several
// fingers may pinch at once, but the skeleton bends only the first to the thumb.
void SimulatedHeadset::pinch(Side side, HandFinger finger, float strength) {
    const int f = static_cast<int>(finger);
    liveHand(side).pinching[f] = true;
    liveHand(side).pinchStrength[f] = std::clamp(strength, 0.0f, 1.0f);
}

void SimulatedHeadset::releasePinch(Side side, HandFinger finger) {
    const int f = static_cast<int>(finger);
    liveHand(side).pinching[f] = false;
    liveHand(side).pinchStrength[f] = 0.0f;
}

void SimulatedHeadset::setHandConfidence(Side side, TrackingConfidence confidence) { liveHand(side).confidence = confidence; }

void SimulatedHeadset::setFingerConfidence(Side side, HandFinger finger, TrackingConfidence confidence) {
    liveHand(side).fingerConfidence[static_cast<int>(finger)] = confidence;
}

void SimulatedHeadset::setSystemGesture(Side side, bool inProgress) { liveHand(side).systemGesture = inProgress; }
void SimulatedHeadset::setHandScale(Side side, float scale) { liveHand(side).scale = scale; }

void SimulatedHeadset::setFingerCurl(Side side, HandFinger finger, float degreesPerJoint) {
    liveHand(side).curlDegrees[static_cast<int>(finger)] = degreesPerJoint;
}

// --- room ---

void SimulatedHeadset::loadRoom(const RoomLayout& room) { _state.knownRoom = room; }

// Drops the loaded room as well as the known one, whereas loadRoom() sets only the known one.
void SimulatedHeadset::clearRoom() {
    _state.knownRoom.reset();
    _state.loadedRoom.reset();
}

// Only stores the outcome; no capture runs here.
void SimulatedHeadset::setSceneCaptureOutcome(bool succeeds, std::optional<RoomLayout> roomAfter) {
    _state.sceneCaptureSucceeds = succeeds;
    _state.roomAfterCapture = std::move(roomAfter);
}

// --- permissions ---

void SimulatedHeadset::grantPermission(std::string_view name) { _state.granted[std::string(name)] = true; }

// Applies to later requests. Those already waiting still need answerPermission().
void SimulatedHeadset::setPermissionAnswer(std::string_view name, PermissionAnswer answer) {
    _permissionAnswers[std::string(name)] = answer;
}

void SimulatedHeadset::requestPermission(std::string_view name, std::function<void(PermissionAnswer)> onAnswer) {
    std::string key(name);
    _record.permissionRequests.push_back(key);
    PendingPermission pending{key, std::move(onAnswer)};
    PermissionAnswer answer = PermissionAnswer::None;
    if (auto it = _permissionAnswers.find(key); it != _permissionAnswers.end()) answer = it->second;
    // Checked last so that it beats the scripted answer: after a delivered "don't ask again", a
    // script set to Grant still gets a denial.
    if (_deniedForGood.contains(key)) answer = PermissionAnswer::DenyAndDontAskAgain;
    if (answer == PermissionAnswer::None) {
        // With no answer scripted, the request waits here, callback included, until
        // answerPermission() names it.
        _pendingPermissions.push_back(std::move(pending));
        return;
    }
    schedulePermissionAnswer(std::move(pending), answer);
}

void SimulatedHeadset::answerPermission(std::string_view name, PermissionAnswer answer) {
    // None is not an answer, so the requests go on waiting.
    if (answer == PermissionAnswer::None) return;
    std::vector<PendingPermission> answered;
    std::erase_if(_pendingPermissions, [&](PendingPermission& p) {
        if (p.name != name) return false;
        answered.push_back(std::move(p));
        return true;
    });
    // Every waiting request for this name gets its own callback; those for other names stay
    // queued.
    for (PendingPermission& p : answered) schedulePermissionAnswer(std::move(p), answer);
}

// The system keeps the answer: a grant sticks, and "don't ask again" answers every later
// request the same way.
void SimulatedHeadset::schedulePermissionAnswer(PendingPermission pending, PermissionAnswer answer) {
    // Goes through the scheduler, so the callback does not run inside the call that asked.
    _scheduler.schedule(1, [this, pending = std::move(pending), answer] {
        if (answer == PermissionAnswer::Grant) _state.granted[pending.name] = true;
        if (answer == PermissionAnswer::DenyAndDontAskAgain) _deniedForGood.insert(pending.name);
        // Called last, so a callback that checks the permission already sees the grant.
        if (pending.onAnswer) pending.onAnswer(answer);
    });
}

// --- OpenVR ---

void SimulatedHeadset::setOpenVrController(OpenVrRuntime::Role role, std::optional<OpenVrControllerState> state) {
    // Only the two hand roles are kept; any other role is ignored. An empty state clears that
    // hand's entry.
    if (role == OpenVrRuntime::Role::LeftHand) _state.openVrControllers[0] = state;
    if (role == OpenVrRuntime::Role::RightHand) _state.openVrControllers[1] = state;
}

void SimulatedHeadset::setOpenVrAvailable(bool available) { _state.openVrAvailable = available; }

}  // namespace platform
