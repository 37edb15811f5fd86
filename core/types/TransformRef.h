// A non-owning handle to a scene transform, as payloads and models carry it.
#pragma once

namespace engine {
class Transform;
}

using TransformRef = engine::Transform*;
