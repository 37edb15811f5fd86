/*
 * Moves a room through the back end's state in steps: a capture may replace the known room, and a
 * load copies the known room to the loaded one that callers read. Both finish in a task scheduled
 * with a delay of 1 and report through the back end's events. After a capture, a new load is
 * needed before roomLayout() shows the result.
 */
#include "platform/headset/RoomScene.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

bool SceneManager::loadSceneModel() {
    HeadsetBackend& headset = installed<HeadsetBackend>();
    HeadsetState& s = headset.state();
    // One load at a time: a refused call schedules nothing, is not counted and fires no event of
    // its own.
    if (s.sceneLoadPending) return false;
    s.sceneLoadPending = true;
    ++headset.record().sceneModelLoads;
    headset.scheduler().schedule(1, [&headset] {
        HeadsetState& st = headset.state();
        // Cleared before the events fire, so a listener can start another load from its handler.
        st.sceneLoadPending = false;
        if (st.knownRoom) {
            st.loadedRoom = st.knownRoom;
            headset.events().sceneModelLoadedSuccessfully.fire();
        } else {
            headset.events().noSceneModelToLoad.fire();
        }
    });
    return true;
}

const RoomLayout* SceneManager::roomLayout() {
    const auto& room = installed<HeadsetBackend>().state().loadedRoom;
    // The pointer looks into the back end's own state, so a later load may change what it points
    // to; don't keep it across loads.
    return room ? &*room : nullptr;
}

bool SceneManager::requestSceneCapture() {
    HeadsetBackend& headset = installed<HeadsetBackend>();
    ++headset.record().sceneCaptures;
    headset.scheduler().schedule(1, [&headset] {
        HeadsetState& st = headset.state();
        if (!st.sceneCaptureSucceeds) {
            headset.events().unexpectedErrorWithSceneCapture.fire();
            return;
        }
        // Without a room to hand over, the capture still succeeds and the known room stays as it
        // was.
        if (st.roomAfterCapture) st.knownRoom = st.roomAfterCapture;
        headset.events().sceneCaptureReturnedWithoutError.fire();
    });
    return true;
}

engine::Event<>& SceneManager::sceneModelLoadedSuccessfully() {
    return installed<HeadsetBackend>().events().sceneModelLoadedSuccessfully;
}
engine::Event<>& SceneManager::noSceneModelToLoad() { return installed<HeadsetBackend>().events().noSceneModelToLoad; }
engine::Event<>& SceneManager::sceneCaptureReturnedWithoutError() {
    return installed<HeadsetBackend>().events().sceneCaptureReturnedWithoutError;
}
engine::Event<>& SceneManager::unexpectedErrorWithSceneCapture() {
    return installed<HeadsetBackend>().events().unexpectedErrorWithSceneCapture;
}

}  // namespace platform
