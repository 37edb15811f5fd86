/*
 * Divides the edge thickness by the object's x scale, so 15 at scale 3 becomes 5 and still looks
 * 15 wide.
 */
#include "ui/shapes/CenteredAutoCube.h"

void CenteredAutoCube::Layout() {
    UpdateCube(size);
    const float sx = transform().localScale().x;
    t = sx != 0.f ? thickness / sx : thickness;
    ShapeLines::Rectangle(borderlines, 0, size.x, size.y, size.z / 2, t);
    ShapeLines::Rectangle(borderlines, 4, size.x, size.y, -size.z / 2, t);
    ShapeLines::DepthEdges(borderlines, size.x, size.y, size.z / 2, size.z, t);
}
