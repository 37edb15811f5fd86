// The player's camera rig; the head transform follows the headset's pose.
#pragma once

#include "core/types/TransformRef.h"

struct CameraRig {
    TransformRef head;
};
