// Small companions of the shapes: an object kept a set depth below a box's front face,
// a box sized from a target's scale (y and z swapped), and a box collider made from a
// layout rectangle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class AutoCube;
class AutoCubeUi;

class HeightFromAutoCubeTop : public engine::Behaviour {
public:
    float heightFromTop = 0.f;
    engine::Ref<AutoCubeUi> autoCubeUi;

protected:
    void onFrame() override;
};

class LocalScaleToAutoCubeSize : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _target;
    engine::Ref<AutoCube> _cube;
    engine::Vector3 _remappedScale{1.f};

protected:
    void onAfterFrame() override;
};

class RectBoxcollider : public engine::Behaviour {
public:
    float height = 0.f;

protected:
    void onStarted() override;
};
