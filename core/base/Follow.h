// A scene component that copies another transform's world rotation and position every
// frame (rotation first). Nothing happens while the target is unset or destroyed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Follow : public engine::Behaviour {
public:
    bool followPosition = true;
    bool followRotation = true;
    engine::Ref<engine::Transform> target;

    void onFrame() override {
        engine::Transform* t = target.get();
        if (!t) return;
        engine::Transform& self = object().transform();
        if (followRotation) self.setRotation(t->rotation());
        if (followPosition) self.setPosition(t->position());
    }
};
