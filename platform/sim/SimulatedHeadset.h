// The one simulated headset behind every platform surface (XR device layer, headset SDK,
// platform services). It owns the state a real headset would report and a script API
// that tests and the headless demo drive: put the headset on, move the head, controllers
// and hands, press buttons, pinch, switch input, fire focus/mount/recentre events, shape
// the anchor store, load a room. Script changes take effect at the next `update`, which
// the app or World calls once per frame: it samples the frame the surfaces report (so
// down and up edges last one frame), fires the headset's events and delivers the
// asynchronous completions due. Calls the game makes into the platform are recorded.
//
// The game reaches it only through `current()`: start-up installs one with `install`,
// tests install a fresh one per test (see ScopedHeadset) and `uninstall` it. Installing
// again is a restart: the new headset reloads stored anchors from the same folder.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/headset/HandSkeleton.h"
#include "platform/headset/HeadsetTypes.h"
#include "platform/headset/OpenVrRuntime.h"
#include "platform/headset/Passthrough.h"
#include "platform/headset/Permissions.h"
#include "platform/headset/RoomScene.h"
#include "platform/services/AnalyticsClients.h"
#include "platform/services/PlatformSdk.h"
#include "platform/sim/AnchorStore.h"
#include "platform/sim/FrameScheduler.h"
#include "platform/xr/XrDevice.h"

namespace platform {

// Which input the player uses.
enum class InputMode { Controllers, Hands };

// Physical controls of a touch controller, for the script.
enum class ControllerControl : std::uint32_t {
    ButtonOne = 0x1,     // A (right) or X (left)
    ButtonTwo = 0x2,     // B (right) or Y (left)
    Thumbstick = 0x4,    // stick click
    Menu = 0x8,          // the left controller's menu key (Start)
    IndexTrigger = 0x10,
    HandTrigger = 0x20,
};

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

// One frame of what the headset reports.
struct ControllerFrame {
    bool connected = false;
    std::uint32_t controls = 0;  // ControllerControl bits held
    float indexTrigger = 0.0f;
    float handTrigger = 0.0f;
    engine::Vector2 thumbstick{0.0f};
    Pose pose;
    engine::Vector3 velocity{0.0f};
};

struct HandFrame {
    bool tracked = true;
    bool systemGesture = false;
    Pose root;
    TrackingConfidence confidence = TrackingConfidence::High;
    std::array<TrackingConfidence, FingerCount> fingerConfidence{
        TrackingConfidence::High, TrackingConfidence::High, TrackingConfidence::High, TrackingConfidence::High,
        TrackingConfidence::High};
    std::array<float, FingerCount> pinchStrength{};
    std::array<bool, FingerCount> pinching{};
    std::array<float, FingerCount> curlDegrees{};  // bend per joint
    float scale = 1.0f;
};

struct HeadFrame {
    bool present = true;
    bool userPresent = true;
    bool inputFocus = true;
    bool vrFocus = true;
    bool tracking = true;
    Pose pose;
};

struct HeadsetFrame {
    HeadFrame head;
    bool handTracking = false;
    std::array<ControllerFrame, 2> controllers;
    std::array<HandFrame, 2> hands;
};

// Calls the game made into the platform.
struct PlatformRecord {
    struct Vibration {
        std::uint64_t frame;
        Side side;
        float frequency;
        float amplitude;
    };
    struct ClipPlay {
        std::uint64_t frame;
        Side side;
        std::size_t samples;
    };
    struct XrHapticsStop {
        std::uint64_t frame;
        XrNode node;
    };
    struct PicoVibration {
        float strength;
        int milliseconds;
        int controller;
    };
    std::vector<Vibration> vibrations;  // one entry per controller a call reached
    std::vector<ClipPlay> hapticClips;
    std::vector<XrHapticsStop> xrHapticsStops;
    std::vector<PicoVibration> picoVibrations;
    std::vector<bool> picoSeeThrough;
    std::vector<float> displayFrequencyRequests;
    std::vector<FoveationLevel> foveationRequests;
    std::vector<std::string> permissionRequests;
    int sceneModelLoads = 0;
    int sceneCaptures = 0;
    bool mediaLayerPlatformInitialized = false;
};

// What the platform SDK answers.
struct PlatformScript {
    int latencyFrames = 1;
    bool initializationThrows = false;
    bool initializationFails = false;
    bool userRequestFails = false;
    bool ageRequestFails = false;
    PlatformUser user{0x1234'5678'9abc'def0ull, "sim_player", "Sim Player"};
    AccountAgeCategory ageCategory = AccountAgeCategory::Ad;
    bool storeClientRunning = false;
};

enum class PermissionAnswer { None, Grant, Deny, DenyAndDontAskAgain };

// Everything the surfaces read. The script methods of SimulatedHeadset are the way to
// change it; surfaces read `current` (the frame sampled at the last update).
struct HeadsetState {
    HeadsetConfig config;
    HeadsetFrame live;      // what the script set, shown from the next update
    HeadsetFrame current;   // this frame
    HeadsetFrame previous;  // the frame before
    std::array<bool, 2> velocityScripted{false, false};
    std::vector<float> displayFrequencies;
    float displayFrequency = 72.0f;
    FoveationLevel foveation = FoveationLevel::Off;
    float eyeTextureScale = 1.0f;
    bool passthroughSupported = true;
    std::array<PassthroughLayer, 2> passthroughLayers;
    // Room: what the headset knows, and what a load gave the game.
    std::optional<RoomLayout> knownRoom;
    std::optional<RoomLayout> loadedRoom;
    bool sceneLoadPending = false;
    bool sceneCaptureSucceeds = true;
    std::optional<RoomLayout> roomAfterCapture;
    // Permissions.
    std::map<std::string, bool, std::less<>> granted;
    std::map<std::string, PermissionAnswer, std::less<>> permissionAnswers;
    std::map<std::string, bool, std::less<>> deniedForGood;  // "don't ask again" was answered
    // Platform services.
    PlatformScript platformScript;
    bool platformInitialized = false;
    bool platformInitFailed = false;
    bool storeEnabled = false;
    // OpenVR runtime (absent unless scripted).
    bool openVrAvailable = false;
    std::array<std::optional<OpenVrControllerState>, 2> openVrControllers;
    std::string openVrControllerType = "knuckles";
};

class SimulatedHeadset {
public:
    explicit SimulatedHeadset(HeadsetConfig config = {});
    ~SimulatedHeadset();
    SimulatedHeadset(const SimulatedHeadset&) = delete;
    SimulatedHeadset& operator=(const SimulatedHeadset&) = delete;

    // The installed headset; installs a default one (and logs it) when none is.
    static SimulatedHeadset& current();
    // Replaces the installed headset with a new one.
    static SimulatedHeadset& install(HeadsetConfig config = {});
    static void uninstall();
    static bool isInstalled();

    // Advances one frame: samples the script's state, fires events, delivers completions.
    void update(float deltaSeconds = 0.0f);
    std::uint64_t frame() const { return _frame; }

    // --- script: headset ---
    void putOn();
    void takeOff();
    void setHeadPose(const Pose& pose);
    void setHeadsetType(HeadsetType type);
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
    void pinch(Side side, HandFinger finger, float strength = 1.0f);
    void releasePinch(Side side, HandFinger finger);
    void setHandConfidence(Side side, TrackingConfidence confidence);
    void setFingerConfidence(Side side, HandFinger finger, TrackingConfidence confidence);
    void setSystemGesture(Side side, bool inProgress);
    void setHandScale(Side side, float scale);
    // Bends each of the finger's three joints by `degreesPerJoint` (0 straight, ~80 a fist).
    void setFingerCurl(Side side, HandFinger finger, float degreesPerJoint);

    // --- script: room, permissions, services, anchors, OpenVR ---
    void loadRoom(const RoomLayout& room);  // the room the headset knows from now on
    void clearRoom();
    void setSceneCaptureOutcome(bool succeeds, std::optional<RoomLayout> roomAfter = std::nullopt);
    void grantPermission(std::string_view name);
    // How the next requests for `name` are answered (None: they wait for answerPermission).
    void setPermissionAnswer(std::string_view name, PermissionAnswer answer);
    // Answers the requests waiting for `name` on the next update.
    void answerPermission(std::string_view name, PermissionAnswer answer);
    PlatformScript& platformScript() { return _state.platformScript; }
    AnchorStore& anchors() { return *_anchors; }
    AnchorStoreScript& anchorScript() { return _anchors->script(); }
    void setOpenVrController(OpenVrRuntime::Role role, std::optional<OpenVrControllerState> state);
    void setOpenVrAvailable(bool available);

    // --- what the game did ---
    const PlatformRecord& recorded() const { return _record; }
    PlatformRecord& record() { return _record; }

    // --- for the surfaces ---
    HeadsetState& state() { return _state; }
    const HeadsetState& state() const { return _state; }
    HandSkeleton& skeleton(Side side) { return *_skeletons[static_cast<int>(side)]; }
    FrameScheduler& scheduler() { return _scheduler; }
    const std::shared_ptr<AnchorStore>& anchorStore() const { return _anchors; }
    AmplitudeClient& amplitude() { return _amplitude; }
    MixpanelClient& mixpanel() { return _mixpanel; }
    GameAnalyticsClient& gameAnalytics() { return _gameAnalytics; }
    void requestPermission(std::string_view name, const std::shared_ptr<PermissionCallbacks>& callbacks);

    // Events the surfaces hand out.
    struct Events {
        engine::Event<> inputFocusLost, inputFocusAcquired;
        engine::Event<> headsetMounted, headsetUnmounted;
        engine::Event<> trackingLost, trackingAcquired;
        engine::Event<> recenteredPose;
        engine::Event<XrDevice> deviceConnected, deviceDisconnected;
        engine::Event<> sceneModelLoadedSuccessfully, noSceneModelToLoad;
        engine::Event<> sceneCaptureReturnedWithoutError, unexpectedErrorWithSceneCapture;
    };
    Events& events() { return _events; }

private:
    enum class Notice { FocusLost, FocusAcquired, Mounted, Unmounted, TrackingLost, TrackingAcquired, Recentered };
    ControllerFrame& liveController(Side side) { return _state.live.controllers[static_cast<int>(side)]; }
    HandFrame& liveHand(Side side) { return _state.live.hands[static_cast<int>(side)]; }
    void applyInputMode(InputMode mode);
    void fireDeviceChanges();

    HeadsetState _state;
    PlatformRecord _record;
    Events _events;
    FrameScheduler _scheduler;
    std::shared_ptr<AnchorStore> _anchors;
    std::array<std::unique_ptr<HandSkeleton>, 2> _skeletons;
    AmplitudeClient _amplitude;
    MixpanelClient _mixpanel;
    GameAnalyticsClient _gameAnalytics;
    std::deque<Notice> _notices;
    struct PendingPermission {
        std::string name;
        std::weak_ptr<PermissionCallbacks> callbacks;
    };
    std::vector<PendingPermission> _pendingPermissions;
    void schedulePermissionAnswer(PendingPermission pending, PermissionAnswer answer);
    std::uint64_t _frame = 0;
};

// Installs a fresh simulated headset for one test and uninstalls it after.
class ScopedHeadset {
public:
    explicit ScopedHeadset(HeadsetConfig config = {}) : _headset(&SimulatedHeadset::install(std::move(config))) {}
    ~ScopedHeadset() { SimulatedHeadset::uninstall(); }
    ScopedHeadset(const ScopedHeadset&) = delete;
    ScopedHeadset& operator=(const ScopedHeadset&) = delete;
    SimulatedHeadset& operator*() const { return *_headset; }
    SimulatedHeadset* operator->() const { return _headset; }
    // Uninstalls this headset and installs a new one with `config` (a restart).
    SimulatedHeadset& restart(HeadsetConfig config) {
        _headset = &SimulatedHeadset::install(std::move(config));
        return *_headset;
    }

private:
    SimulatedHeadset* _headset;
};

}  // namespace platform
