// The record of one spatial anchor: its key, pose and whether it was saved.
#pragma once

#include <string>

#include "engine/math/Types.h"

class ObjectAnchor {
public:
    std::string key;
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool saved = false;
};
