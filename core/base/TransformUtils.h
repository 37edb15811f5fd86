// Resetting a transform to its parent's frame.
#pragma once

#include "engine/core/Transform.h"

class TransformUtils {
public:
    // Local position zero, local rotation identity, local scale one.
    static void ResetTransform(engine::Transform& transform);
};
