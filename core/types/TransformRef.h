// A weak handle to a scene transform, as payloads and models carry it: reads as null
// once the transform's object is destroyed.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

using TransformRef = engine::Ref<engine::Transform>;
