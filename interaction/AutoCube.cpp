/*
 * Scales the body by the overridable GetDimensions, but lays out the edge lines from size itself.
 */
#include "interaction/AutoCube.h"

void AutoCube::UpdateCube(engine::Vector3 dimensions) {
    if (cube) cube->setLocalScale(dimensions);
}

void AutoCube::Layout() {
    UpdateCube(GetDimensions());
    const engine::Vector3 s = size;
    // The two faces lie half the depth y either side of the centre.
    ShapeLines::Rectangle(borderlines, 0, s.x, s.z, -s.y / 2, _edgeSize);
    ShapeLines::Rectangle(borderlines, 4, s.x, s.z, s.y / 2, _edgeSize);
    ShapeLines::DepthEdges(borderlines, s.x, s.z, s.y / 2, s.y, _edgeSize);
}
