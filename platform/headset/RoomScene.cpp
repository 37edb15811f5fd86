#include "platform/headset/RoomScene.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

RoomLayout RoomLayout::rectangle(float width, float depth, float height) {
    RoomLayout room;
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    auto turn = [&](float degrees) { return glm::angleAxis(glm::radians(degrees), up); };
    const float hw = width / 2.0f, hd = depth / 2.0f, hh = height / 2.0f;
    // Facing in, walked so that each wall's right end meets the next wall's left end.
    room.walls.push_back({{{0.0f, hh, hd}, turn(180.0f)}, width, height});
    room.walls.push_back({{{hw, hh, 0.0f}, turn(-90.0f)}, depth, height});
    room.walls.push_back({{{0.0f, hh, -hd}, turn(0.0f)}, width, height});
    room.walls.push_back({{{-hw, hh, 0.0f}, turn(90.0f)}, depth, height});
    const engine::Vector3 x(1.0f, 0.0f, 0.0f);
    room.floor = ScenePlane{{{0.0f, 0.0f, 0.0f}, glm::angleAxis(glm::radians(-90.0f), x)}, width, depth};
    room.ceiling = ScenePlane{{{0.0f, height, 0.0f}, glm::angleAxis(glm::radians(90.0f), x)}, width, depth};
    return room;
}

bool SceneManager::loadSceneModel() {
    SimulatedHeadset& sim = SimulatedHeadset::current();
    HeadsetState& s = sim.state();
    if (s.sceneLoadPending) return false;
    s.sceneLoadPending = true;
    ++sim.record().sceneModelLoads;
    sim.scheduler().schedule(1, [&sim] {
        HeadsetState& st = sim.state();
        st.sceneLoadPending = false;
        if (st.knownRoom) {
            st.loadedRoom = st.knownRoom;
            sim.events().sceneModelLoadedSuccessfully.fire();
        } else {
            sim.events().noSceneModelToLoad.fire();
        }
    });
    return true;
}

const RoomLayout* SceneManager::roomLayout() {
    const auto& room = SimulatedHeadset::current().state().loadedRoom;
    return room ? &*room : nullptr;
}

bool SceneManager::requestSceneCapture() {
    SimulatedHeadset& sim = SimulatedHeadset::current();
    ++sim.record().sceneCaptures;
    sim.scheduler().schedule(1, [&sim] {
        HeadsetState& st = sim.state();
        if (!st.sceneCaptureSucceeds) {
            sim.events().unexpectedErrorWithSceneCapture.fire();
            return;
        }
        if (st.roomAfterCapture) st.knownRoom = st.roomAfterCapture;
        sim.events().sceneCaptureReturnedWithoutError.fire();
    });
    return true;
}

engine::Event<>& SceneManager::sceneModelLoadedSuccessfully() {
    return SimulatedHeadset::current().events().sceneModelLoadedSuccessfully;
}
engine::Event<>& SceneManager::noSceneModelToLoad() { return SimulatedHeadset::current().events().noSceneModelToLoad; }
engine::Event<>& SceneManager::sceneCaptureReturnedWithoutError() {
    return SimulatedHeadset::current().events().sceneCaptureReturnedWithoutError;
}
engine::Event<>& SceneManager::unexpectedErrorWithSceneCapture() {
    return SimulatedHeadset::current().events().unexpectedErrorWithSceneCapture;
}

}  // namespace platform
