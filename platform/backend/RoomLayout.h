// The room the player described to the headset: floor, ceiling, walls and furniture
// boxes, as the headset reports them. Plain values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/DeviceTypes.h"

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

}  // namespace platform
