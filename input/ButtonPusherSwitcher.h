// Lets each hand's button pusher act only while its fingertip is in front of the eyes
// (within 45 degrees of the gaze) and points at the menu; decided each frame while
// hand tracking is on.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Tessorin {
class ButtonPusher;
}

class ButtonPusherSwitcher : public engine::Behaviour {
public:
    static constexpr float MinEyeFingerAngle = 45.0f;

    engine::Ref<engine::Transform> _eyes;
    engine::Ref<Tessorin::ButtonPusher> _pusherLeft, _pusherRight;

protected:
    void onFrame() override;

private:
    float _angleLeft = 0, _angleRight = 0, _orientationLeft = 0, _orientationRight = 0;
};
