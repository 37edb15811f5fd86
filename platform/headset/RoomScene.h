// The scene manager: it loads the room the player described to the headset and opens
// the headset's own room capture. Loads and captures complete on a later frame, with
// events on the main thread.
#pragma once

#include "engine/core/Event.h"
#include "platform/backend/RoomLayout.h"

namespace platform {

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
