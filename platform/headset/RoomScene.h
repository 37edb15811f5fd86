// The room the player described to the headset (floor, ceiling, walls, furniture boxes)
// and the scene manager that loads it and opens the headset's own room capture. Loads
// and captures complete on a later frame, with events on the main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/headset/HeadsetTypes.h"

namespace platform {

// A flat rectangle: centre pose, `width` along its right axis, `height` along its up
// axis; its forward axis is the side facing into the room.
struct ScenePlane {
    Pose pose;
    float width = 0.0f;
    float height = 0.0f;
    engine::Vector3 position() const { return pose.position; }
    engine::Vector3 right() const { return pose.rotation * engine::Vector3(1.0f, 0.0f, 0.0f); }
    engine::Vector3 up() const { return pose.rotation * engine::Vector3(0.0f, 1.0f, 0.0f); }
    engine::Vector3 normal() const { return pose.rotation * engine::Vector3(0.0f, 0.0f, 1.0f); }
};

// A box of furniture: centre of its bottom face, size along its own axes, a label ("TABLE").
struct SceneVolume {
    Pose pose;
    engine::Vector3 size{0.0f};
    std::string label;
};

struct RoomLayout {
    std::optional<ScenePlane> floor;
    std::optional<ScenePlane> ceiling;
    std::vector<ScenePlane> walls;  // in order around the room, each ending where the next begins
    std::vector<SceneVolume> furniture;

    // A rectangular room centred on the origin: four walls facing in, floor and ceiling.
    static RoomLayout rectangle(float width, float depth, float height);
};

class SceneManager {
public:
    // Asks for the room the headset knows; one of the two load events follows on a later
    // frame. False when a load is already under way.
    static bool loadSceneModel();
    // The loaded room, or null before a load found one.
    static const RoomLayout* roomLayout();
    // Opens the headset's room capture; one of the two capture events follows.
    static bool requestSceneCapture();

    static engine::Event<>& sceneModelLoadedSuccessfully();
    static engine::Event<>& noSceneModelToLoad();
    static engine::Event<>& sceneCaptureReturnedWithoutError();
    static engine::Event<>& unexpectedErrorWithSceneCapture();
};

}  // namespace platform
