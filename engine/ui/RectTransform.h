// A rectangle of the user-interface layout on a scene object: anchors in the parent's
// rectangle (0..1 each way), the pivot within its own rectangle, and the offsets of its
// corners from the anchors. A rectangle without a parent rectangle is its size alone.
// Every change places the object's transform (x and y of its local position) with the
// pivot where the anchors and offsets put it, and places its child rectangles again.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    // The pivot's offset from the point the anchors give it.
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    // The size beyond the anchors' span (the whole size when both anchors meet).
    Vector2 sizeDelta() const { return _sizeDelta; }
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setSizeDelta(Vector2 v);

    // The lower-left corner's offset from the lower-left anchor, and the upper-right
    // corner's from the upper-right anchor.
    Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 offsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2(1.f) - _pivot); }
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);

    // This rectangle in its own space: the pivot at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Gives the rectangle this size, keeping its anchors and pivot.
    void setSize(Vector2 size);

    // The rectangle transform of the parent object, or null.
    RectTransform* parentRect() const;

private:
    void place();

    Vector2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vector2 _anchoredPosition{0.f}, _sizeDelta{100.f};
};

// Sets single edges of a rectangle's offsets, the other coordinate kept.
namespace RectTransformExtensions {
inline void SetLeft(RectTransform& rt, float left) { rt.setOffsetMin({left, rt.offsetMin().y}); }
inline void SetRight(RectTransform& rt, float right) { rt.setOffsetMax({-right, rt.offsetMax().y}); }
inline void SetTop(RectTransform& rt, float top) { rt.setOffsetMax({rt.offsetMax().x, -top}); }
inline void SetBottom(RectTransform& rt, float bottom) { rt.setOffsetMin({rt.offsetMin().x, bottom}); }
}  // namespace RectTransformExtensions

}  // namespace engine
