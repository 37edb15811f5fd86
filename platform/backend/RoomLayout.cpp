/*
 * Builds a box-shaped room from three lengths, with the floor at y = 0 and the wall centres at
 * half the height.
 */
#include "platform/backend/RoomLayout.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {

RoomLayout RoomLayout::rectangle(float width, float depth, float height) {
    RoomLayout room;
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    auto turn = [&](float degrees) { return glm::angleAxis(glm::radians(degrees), up); };
    const float hw = width / 2.0f, hd = depth / 2.0f, hh = height / 2.0f;
    // Facing in, walked so that each wall's right end meets the next wall's left end.
    room.walls.push_back({{{0.0f, hh, hd}, turn(180.0f)}, width, height});
    // Turning +z by -90 degrees about y gives -x, so this wall faces the centre; its width runs
    // along z, hence `depth`.
    room.walls.push_back({{{hw, hh, 0.0f}, turn(-90.0f)}, depth, height});
    room.walls.push_back({{{0.0f, hh, -hd}, turn(0.0f)}, width, height});
    room.walls.push_back({{{-hw, hh, 0.0f}, turn(90.0f)}, depth, height});
    const engine::Vector3 x(1.0f, 0.0f, 0.0f);
    // The -90 degree tilt about x points the normal up; the ceiling's +90 points it down.
    room.floor = ScenePlane{{{0.0f, 0.0f, 0.0f}, glm::angleAxis(glm::radians(-90.0f), x)}, width, depth};
    room.ceiling = ScenePlane{{{0.0f, height, 0.0f}, glm::angleAxis(glm::radians(90.0f), x)}, width, depth};
    return room;
}

}  // namespace platform
