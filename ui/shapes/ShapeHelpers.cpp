#include "ui/shapes/ShapeHelpers.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "interaction/AutoCube.h"
#include "ui/shapes/AutoCubeUi.h"

void HeightFromAutoCubeTop::onFrame() {
    if (!autoCubeUi) return;
    const engine::Vector3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, -(autoCubeUi->height - heightFromTop)});
}

void LocalScaleToAutoCubeSize::onAfterFrame() {
    if (!_target || !_cube) return;
    const engine::Vector3 s = _target->localScale();
    _remappedScale = {s.x, s.z, s.y};
    _cube->size = _remappedScale;
}

void RectBoxcollider::onStarted() {
    const engine::RectTransform* rt = getComponent<engine::RectTransform>();
    if (!rt) return;
    auto& box = object().addComponent<engine::BoxCollider>();
    box.setSize({rt->size().x, rt->size().y, height});
    box.setCenter({0, 0, height / 2});
}
