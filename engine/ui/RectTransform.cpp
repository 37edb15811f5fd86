/*
 * Computes rectangles on demand and pushes positions down the tree. rect() asks the parent for its
 * size each time, so no size is cached; place() writes the local position and recurses into the
 * children. Each setter must therefore end in place().
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->object().getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size = _sizeDelta;
    if (const RectTransform* parent = parentRect()) size += parent->size() * (_anchorMax - _anchorMin);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::place() {
    if (const RectTransform* parent = parentRect()) {
        const Rect p = parent->rect();
        // The pivot picks a point between the anchors: 0 to 1 with pivot 0.5 gives 0.5.
        const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
        const Vector2 at = p.position() + p.size() * anchor + _anchoredPosition;
        const Vector3 old = transform().localPosition();
        // Writes only real changes, and keeps z.
        if (old.x != at.x || old.y != at.y) transform().setLocalPosition({at.x, at.y, old.z});
    }
    Transform& t = transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (RectTransform* child = t.child(i)->object().getComponent<RectTransform>()) child->place();
}

void RectTransform::setAnchorMin(Vector2 v) { _anchorMin = v, place(); }
void RectTransform::setAnchorMax(Vector2 v) { _anchorMax = v, place(); }
void RectTransform::setAnchors(Vector2 min, Vector2 max) { _anchorMin = min, _anchorMax = max, place(); }
void RectTransform::setPivot(Vector2 v) { _pivot = v, place(); }
void RectTransform::setAnchoredPosition(Vector2 v) { _anchoredPosition = v, place(); }
void RectTransform::setSizeDelta(Vector2 v) { _sizeDelta = v, place(); }

void RectTransform::setOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    _sizeDelta -= offset;
    // Keeps the opposite corner still: with pivot 0.5, an offset of 10 shrinks the size by 10 and
    // moves the pivot by 5.
    _anchoredPosition += offset * (Vector2(1.f) - _pivot);
    place();
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    place();
}

void RectTransform::setSize(Vector2 size) {
    // Adds only the difference, as the anchors' span already supplies part of the size.
    _sizeDelta += size - rect().size();
    place();
}

}  // namespace engine
