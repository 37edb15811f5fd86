// The headset SDK's manager: system headset type, focus and presence flags, the head
// pose, foveation, and the focus, mount and tracking events. Events fire on the main
// thread from the headset's frame update.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/headset/HeadsetTypes.h"

namespace platform {

class HeadsetManager {
public:
    static HeadsetType systemHeadsetType();
    // The application has input focus (no system overlay in front of it).
    static bool hasInputFocus();
    // The application is the one shown on the headset.
    static bool hasVrFocus();
    // The headset is on the player's head.
    static bool isUserPresent();
    // The headset tracks its pose.
    static bool isTracking();
    // Centre-eye pose in tracking space.
    static Pose headPose();

    static FoveationLevel fixedFoveatedRenderingLevel();
    static void setFixedFoveatedRenderingLevel(FoveationLevel level);

    // Name of the colour gamut the SDK manager is configured with (for logs).
    static std::string colorGamut();

    // Tells the SDK's media layer that the platform SDK finished initialising.
    static void notifyPlatformInitialized();

    static engine::Event<>& inputFocusLost();
    static engine::Event<>& inputFocusAcquired();
    static engine::Event<>& headsetMounted();
    static engine::Event<>& headsetUnmounted();
    static engine::Event<>& trackingLost();
    static engine::Event<>& trackingAcquired();
};

}  // namespace platform
