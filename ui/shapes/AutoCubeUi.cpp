/*
 * Derives a box's body, colliders and edge lines from one layout rectangle and a depth. Rect finds
 * and caches the rectangle on first use, so the size methods also work before onStarted.
 * UpdateBorderPosition does the whole layout.
 */
#include "ui/shapes/AutoCubeUi.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* AutoCubeUi::Rect() {
    if (!_rectTransform) _rectTransform = getComponent<engine::RectTransform>();
    return _rectTransform.get();
}

void AutoCubeUi::SetSize(engine::Vector3 v) {
    // The rectangle's height travels in z; y is the depth, which GetSize reports but this ignores.
    if (engine::RectTransform* rt = Rect()) rt->setSize({v.x, v.z});
}

engine::Vector3 AutoCubeUi::GetSize() {
    const engine::RectTransform* rt = Rect();
    const engine::Vector2 s = rt ? rt->size() : engine::Vector2(0.f);
    return {s.x, GetHeight(), s.y};
}

float AutoCubeUi::GetHeight() {
    if (!autoheight) return height;
    const engine::RectTransform* rt = Rect();
    return rt ? std::min(rt->size().x, rt->size().y) : 0.f;
}

void AutoCubeUi::onStarted() {
    Rect();
    UpdateBorderPosition();
}

void AutoCubeUi::onFrame() {
    // Once the counter has run out, a change of size, `height` or `_s` shows only after a direct
    // call of UpdateBorderPosition.
    if (_updateAtRuntime) UpdateBorderPosition();
    else if (_framesUpdated <= 4) {
        UpdateBorderPosition();
        ++_framesUpdated;
    }
}

void AutoCubeUi::UpdateBorderPosition() {
    const engine::RectTransform* rt = Rect();
    if (!rt) return;
    const float w = rt->size().x, hh = rt->size().y;
    const float H = _h = GetHeight();
    if (cube) {
        cube->setLocalPosition({0, 0, -H / 2});
        cube->setLocalScale({w * 50, H * 50, hh * 50});
    }
    if (updateCollider) {
        const float p = colliderPadding;
        if (collider) {
            // The box reaches past both faces: with H 20 the centre is -12.5 and the depth 35, so
            // it spans z from -30 to 5.
            collider->setCenter({0, 0, -H / 2 - 2.5f});
            collider->setSize({w - 2 * p, hh - 2 * p, H + 15});
        }
        if (fingerCollider) fingerCollider->setSize({w - 2 * p, hh - 2 * p, fingerCollider->size().z});
    }
    ShapeLines::Rectangle(borderlines, 0, w, hh, 0.f, _s);
    ShapeLines::Rectangle(borderlines, 4, w, hh, -H, _s);
    ShapeLines::DepthEdges(borderlines, w, hh, 0.f, H, _s);
}
