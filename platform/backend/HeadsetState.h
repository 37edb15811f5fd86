// The records a headset back end keeps for the surfaces: what the headset is, the frame
// sampled at its last update and the one before (so down and up edges last one frame),
// display, passthrough, room, permission and OpenVR state; the events it fires from its
// update; and the calls the game made into it, for tests to read.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/BoundedLog.h"
#include "platform/backend/DeviceTypes.h"
#include "platform/backend/OpenVrControllerState.h"
#include "platform/backend/PassthroughLayer.h"
#include "platform/backend/RoomLayout.h"
#include "platform/backend/XrDevice.h"

namespace platform {

// Physical controls of a touch controller.
enum class ControllerControl : std::uint32_t {
    ButtonOne = 0x1,     // A (right) or X (left)
    ButtonTwo = 0x2,     // B (right) or Y (left)
    Thumbstick = 0x4,    // stick click
    Menu = 0x8,          // the left controller's menu key (Start)
    IndexTrigger = 0x10,
    HandTrigger = 0x20,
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

// Everything the surfaces read, and the settings they write.
struct HeadsetState {
    // What the headset says it is.
    HeadsetType headsetType = HeadsetType::Quest3;
    std::string xrRuntimeName;
    std::string headDeviceName;
    std::string leftControllerName;
    std::string rightControllerName;
    std::string colorGamut;

    HeadsetFrame current;   // this frame
    HeadsetFrame previous;  // the frame before

    std::vector<float> displayFrequencies;  // ascending
    float displayFrequency = 72.0f;
    FoveationLevel foveation = FoveationLevel::Off;
    float eyeTextureScale = 1.0f;

    bool passthroughSupported = true;
    // Whether the headset recommends passthrough as the background (the player's choice
    // in the headset's own settings).
    bool passthroughRecommended = false;
    std::array<PassthroughLayer, 2> passthroughLayers;

    // Room: what the headset knows, what a load gave the game, how a capture ends.
    std::optional<RoomLayout> knownRoom;
    std::optional<RoomLayout> loadedRoom;
    bool sceneLoadPending = false;
    bool sceneCaptureSucceeds = true;
    std::optional<RoomLayout> roomAfterCapture;

    std::map<std::string, bool, std::less<>> granted;  // permissions

    // OpenVR runtime (absent unless the headset has one).
    bool openVrAvailable = false;
    std::array<std::optional<OpenVrControllerState>, 2> openVrControllers;
    std::string openVrControllerType = "knuckles";
};

// How the system answers a permission request (None: not answered yet).
enum class PermissionAnswer { None, Grant, Deny, DenyAndDontAskAgain };

// Events the surfaces hand out; fired from the back end's update.
struct HeadsetEvents {
    engine::Event<> inputFocusLost, inputFocusAcquired;
    engine::Event<> headsetMounted, headsetUnmounted;
    engine::Event<> trackingLost, trackingAcquired;
    engine::Event<> recenteredPose;
    engine::Event<XrDevice> deviceConnected, deviceDisconnected;
    engine::Event<> sceneModelLoadedSuccessfully, noSceneModelToLoad;
    engine::Event<> sceneCaptureReturnedWithoutError, unexpectedErrorWithSceneCapture;
};

// Calls the game made into the platform: the last 1,024 of each kind, with a count of
// those dropped, so a long run's record stays bounded.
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
    BoundedLog<Vibration> vibrations;  // one entry per controller a call reached
    BoundedLog<ClipPlay> hapticClips;
    BoundedLog<XrHapticsStop> xrHapticsStops;
    BoundedLog<PicoVibration> picoVibrations;
    BoundedLog<bool> picoSeeThrough;
    BoundedLog<float> displayFrequencyRequests;
    BoundedLog<FoveationLevel> foveationRequests;
    BoundedLog<std::string> permissionRequests;
    int sceneModelLoads = 0;
    int sceneCaptures = 0;
    bool mediaLayerPlatformInitialized = false;
};

}  // namespace platform
