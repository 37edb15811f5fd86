// One headset runtime's camera rig: its root (moved by recentring), the head, the
// camera and the tracked hand anchors.
#pragma once

#include "core/types/TransformRef.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

struct CameraRig {
    TransformRef root;
    TransformRef head;
    engine::Ref<engine::Camera> camera;
    TransformRef leftHand, rightHand;
};
