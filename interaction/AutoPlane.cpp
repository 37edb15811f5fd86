/*
 * Rebuilds the frame around the object's origin from GetSize, so a size override reaches body,
 * canvas, edges and corners alike, provided GetDimensions is not overridden. The y of that size
 * runs along z.
 */
#include "interaction/AutoPlane.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void AutoPlane::UpdateCube(engine::Vector3 d) {
    if (plane) plane->setLocalScale({d.x, 0.f, d.z});
    if (canvas) canvas->setSize({d.x * engine::Canvas::UnitsPerMetre, d.z * engine::Canvas::UnitsPerMetre});
}

void AutoPlane::Layout() {
    UpdateCube(GetDimensions());
    const float w = GetSize().x, h = GetSize().y;
    ShapeLines::Place(borderlines, 0, {-w / 2, 0, h / 2}, {0, 0, 0}, w, _edgeSize);
    ShapeLines::Place(borderlines, 1, {-w / 2, 0, -h / 2}, {0, 0, 0}, w, _edgeSize);
    // Turned 90 degrees about y, this line and the next run from the +h/2 edge toward -z.
    ShapeLines::Place(borderlines, 2, {-w / 2, 0, h / 2}, {0, 90, 0}, h, _edgeSize);
    ShapeLines::Place(borderlines, 3, {w / 2, 0, h / 2}, {0, 90, 0}, h, _edgeSize);
    const float o = cornerOffset;
    if (positionCorners) {
        if (corners[0]) corners[0]->setLocalPosition({-w / 2 - o, 0, h / 2 + o}), corners[0]->setLocalEulerAngles({0, 270, 0});
        // Only the position is written, so this corner keeps the rotation it has.
        if (corners[1]) corners[1]->setLocalPosition({w / 2 + o, 0, h / 2 + o});
        if (corners[2]) corners[2]->setLocalPosition({w / 2 + o, 0, -h / 2 - o}), corners[2]->setLocalEulerAngles({0, 90, 0});
        if (corners[3]) corners[3]->setLocalPosition({-w / 2 - o, 0, -h / 2 - o}), corners[3]->setLocalEulerAngles({0, 180, 0});
    }
    // With positionCorners off, the corners are hidden as well as left unplaced.
    const bool shown = positionCorners && minOffsetForCornerVisibility <= cornerOffset;
    for (const auto& c : corners)
        if (c && c->object().activeSelf() != shown) c->object().setActive(shown);
}
