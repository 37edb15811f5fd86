// The simulated headset: a headset back end driven by a script that tests and the
// headless demo use: put the headset on, move the head, controllers and hands, press
// buttons, pinch, switch input, fire focus/mount/recentre events, shape the anchor store,
// load a room, answer permissions. Script changes take effect at the next `update`,
// which the world's HeadsetFrameDriver (or a test) calls once per frame: it samples the
// frame the surfaces report (so down and up edges last one frame), fires the headset's
// events and delivers the completions due. Calls the game makes are recorded.
//
// It does not install itself: a run owns one inside its SimulatedPlatform.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/HeadsetBackend.h"
#include "platform/headset/OpenVrRuntime.h"
#include "platform/sim/AnchorStore.h"

namespace platform {

// Which input the player uses.
enum class InputMode { Controllers, Hands };

struct HeadsetConfig {
    HeadsetType headsetType = HeadsetType::Quest3;
    bool headsetPresent = true;  // a head device at the head node
    bool mounted = true;         // on the player's head at start
    InputMode inputMode = InputMode::Controllers;
    std::string xrRuntimeName = "Oculus";
    std::string headDeviceName = "Quest Headset";
    std::string leftControllerName = "Touch Controller - Left";
    std::string rightControllerName = "Touch Controller - Right";
    std::vector<float> displayFrequencies{72.0f, 90.0f, 120.0f};
    float displayFrequency = 72.0f;
    bool passthroughSupported = true;
    // Whether the headset recommends passthrough as the background (set by the player
    // in the headset's own settings).
    bool passthroughRecommended = false;
    std::string colorGamut = "Rec2020";
    // Where the anchor store file lives: unset means the engine's persistent data folder
    // (looked up when anchors are first used); an empty path keeps them in memory only.
    std::optional<std::filesystem::path> persistentDataFolder;
    std::uint64_t seed = 0;  // 0: seeded from the device
};

class SimulatedHeadset final : public HeadsetBackend {
public:
    explicit SimulatedHeadset(HeadsetConfig config = {});
    ~SimulatedHeadset() override;
    SimulatedHeadset(const SimulatedHeadset&) = delete;
    SimulatedHeadset& operator=(const SimulatedHeadset&) = delete;

    // Advances one frame: samples the script's state, fires events, delivers completions.
    void update(float deltaSeconds = 0.0f) override;
    std::uint64_t frame() const override { return _frame; }

    // --- script: headset ---
    void putOn();
    void takeOff();
    void setHeadPose(const Pose& pose);
    void setHeadsetType(HeadsetType type);
    // A head device at the head node or none (it connects or disconnects at the next update).
    void setHeadsetPresent(bool present);
    void loseInputFocus();
    void acquireInputFocus();
    void setVrFocus(bool focused);
    void loseTracking();
    void regainTracking();
    void recenter();

    // --- script: input mode and controllers ---
    void useControllers();
    void useHands();
    InputMode inputMode() const;
    void setControllerConnected(Side side, bool connected);  // only while controllers are in use
    void setControllerPose(Side side, const Pose& pose);
    // A scripted velocity replaces the small drift a tracked controller reports.
    void setControllerVelocity(Side side, const engine::Vector3& velocity);
    void clearControllerVelocity(Side side);
    void press(Side side, ControllerControl control);
    void release(Side side, ControllerControl control);
    void releaseAll(Side side);
    // The analogue triggers; the trigger's button is held above 0.5.
    void setIndexTrigger(Side side, float value);
    void setHandTrigger(Side side, float value);
    void setThumbstick(Side side, const engine::Vector2& value);

    // --- script: tracked hands ---
    void setHandPose(Side side, const Pose& wrist);
    void setHandTracked(Side side, bool tracked);
    // The finger pinches: the thumb and that finger's bones bend so their tips meet.
    void pinch(Side side, HandFinger finger, float strength = 1.0f);
    void releasePinch(Side side, HandFinger finger);
    void setHandConfidence(Side side, TrackingConfidence confidence);
    void setFingerConfidence(Side side, HandFinger finger, TrackingConfidence confidence);
    void setSystemGesture(Side side, bool inProgress);
    void setHandScale(Side side, float scale);
    // Bends each of the finger's three joints by `degreesPerJoint` (0 straight, ~80 a fist).
    void setFingerCurl(Side side, HandFinger finger, float degreesPerJoint);

    // --- script: room, permissions, anchors, OpenVR ---
    void loadRoom(const RoomLayout& room);  // the room the headset knows from now on
    void clearRoom();
    void setSceneCaptureOutcome(bool succeeds, std::optional<RoomLayout> roomAfter = std::nullopt);
    void grantPermission(std::string_view name);
    // How the next requests for `name` are answered (None: they wait for answerPermission).
    void setPermissionAnswer(std::string_view name, PermissionAnswer answer);
    // Answers the requests waiting for `name` on the next update.
    void answerPermission(std::string_view name, PermissionAnswer answer);
    AnchorStore& anchors() { return *_anchors; }
    AnchorStoreScript& anchorScript() { return _anchors->script(); }
    void setOpenVrController(OpenVrRuntime::Role role, std::optional<OpenVrControllerState> state);
    void setOpenVrAvailable(bool available);

    // --- what the game did ---
    const PlatformRecord& recorded() const { return _record; }

    // --- the back end the surfaces call ---
    HeadsetState& state() override { return _state; }
    const HeadsetState& state() const { return _state; }
    HeadsetEvents& events() override { return _events; }
    PlatformRecord& record() override { return _record; }
    FrameScheduler& scheduler() override { return _scheduler; }
    HandSkeleton& skeleton(Side side) override { return *_skeletons[static_cast<int>(side)]; }
    std::shared_ptr<AnchorBackend> anchorStore() override { return _anchors; }
    void requestPermission(std::string_view name, std::function<void(PermissionAnswer)> onAnswer) override;

private:
    enum class Notice { FocusLost, FocusAcquired, Mounted, Unmounted, TrackingLost, TrackingAcquired, Recentered };
    ControllerFrame& liveController(Side side) { return _live.controllers[static_cast<int>(side)]; }
    HandFrame& liveHand(Side side) { return _live.hands[static_cast<int>(side)]; }
    void applyInputMode(InputMode mode);
    void fireDeviceChanges();

    HeadsetState _state;
    HeadsetFrame _live;  // what the script set, shown from the next update
    std::array<bool, 2> _velocityScripted{false, false};
    PlatformRecord _record;
    HeadsetEvents _events;
    FrameScheduler _scheduler;
    std::shared_ptr<AnchorStore> _anchors;
    std::array<std::unique_ptr<HandSkeleton>, 2> _skeletons;
    std::deque<Notice> _notices;
    // Permissions: scripted answers, and those the player told never to ask again.
    std::map<std::string, PermissionAnswer, std::less<>> _permissionAnswers;
    std::set<std::string, std::less<>> _deniedForGood;
    struct PendingPermission {
        std::string name;
        std::function<void(PermissionAnswer)> onAnswer;
    };
    std::vector<PendingPermission> _pendingPermissions;
    void schedulePermissionAnswer(PendingPermission pending, PermissionAnswer answer);
    std::uint64_t _frame = 0;
};

}  // namespace platform
