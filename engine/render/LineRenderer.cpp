/*
 * Turns a list of points into a ribbon mesh with two vertices per point and two triangles per
 * segment. Setters only mark the ribbon dirty; ribbon() rebuilds it when the mesh is next asked
 * for, so many changes cost one rebuild. With View alignment the mesh holds just the centre line,
 * and the vertex shader widens it towards the camera. With TransformZ the width is built into the
 * vertices, so the ribbon also depends on the object's facing.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// Vectors too short to give a direction, as between repeated points, take the fallback instead of
// dividing by zero.
Vector3 normalizedOr(const Vector3& v, const Vector3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}
}  // namespace

void LineRenderer::setPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
    _dirty = true;
}

void LineRenderer::setPositionCount(int count) {
    // Growing adds points at the origin and shrinking drops the last ones; a negative count
    // empties the line.
    _positions.resize(static_cast<std::size_t>(std::max(0, count)), Vector3(0.f));
    _dirty = true;
}

void LineRenderer::setPosition(int index, const Vector3& position) {
    // An index out of range is ignored and never grows the list, so setPositionCount() or
    // setPositions() has to come first.
    if (index < 0 || index >= positionCount()) return;
    _positions[static_cast<std::size_t>(index)] = position;
    _dirty = true;
}

Vector3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? _positions[static_cast<std::size_t>(index)] : Vector3(0.f);
}

void LineRenderer::setUseWorldSpace(bool value) { _worldSpace = value, _dirty = true; }
void LineRenderer::setLoop(bool value) { _loop = value, _dirty = true; }
void LineRenderer::setAlignment(Alignment value) { _alignment = value, _dirty = true; }
void LineRenderer::setWidth(float start, float end) { _startWidth = start, _endWidth = end, _dirty = true; }
void LineRenderer::setColors(const Color& start, const Color& end) { _startColor = start, _endColor = end, _dirty = true; }

// World-space points are already final, so they get the identity and moving the object does not
// move the line.
Matrix4x4 LineRenderer::matrixToDraw() const { return _worldSpace ? Matrix4x4(1.f) : transform().localToWorldMatrix(); }

const Mesh* LineRenderer::meshToDraw() { return &ribbon(); }

const Mesh& LineRenderer::ribbon() {
    // Turning the object calls no setter here, so the facing is compared with the one last built.
    // Local-space ribbons use a constant facing, since their matrix already turns them.
    if (_alignment == Alignment::TransformZ) {
        const Vector3 facing = _worldSpace ? -transform().forward() : Vector3(0, 0, -1);
        if (facing != _builtFacing) _dirty = true;
    }
    if (_dirty) rebuild();
    return _mesh;
}

void LineRenderer::rebuild() {
    _dirty = false;
    _vertices.clear(), _normals.clear(), _colors.clear(), _uv.clear(), _triangles.clear();
    const int n = positionCount();
    if (n >= 2) {
        const int points = _loop ? n + 1 : n;  // a loop ends where it began
        // Wraps indices both ways, so a loop has neighbours at its seam: with 4 points, at(-1) is
        // point 3 and at(4) is point 0.
        auto at = [&](int i) { return _positions[static_cast<std::size_t>(((i % n) + n) % n)]; };
        float total = 0;
        for (int i = 1; i < points; ++i) total += glm::length(at(i) - at(i - 1));
        _builtFacing = _worldSpace ? -transform().forward() : Vector3(0, 0, -1);
        float run = 0;
        for (int i = 0; i < points; ++i) {
            if (i > 0) run += glm::length(at(i) - at(i - 1));
            // Fraction of the length covered so far, so width and colour change evenly with
            // distance, not with point count. A line of zero length stays at 0.
            const float t = total > 0 ? run / total : 0.f;
            const bool open = !_loop;
            // The direction runs from the previous point to the next, which averages the bend at a
            // corner. The ends of an open line use themselves as the missing neighbour, or at()
            // would wrap to the far end.
            const Vector3 before = open && i == 0 ? at(i) : at(i - 1);
            const Vector3 after = open && i == points - 1 ? at(i) : at(i + 1);
            const Vector3 direction = normalizedOr(after - before, Vector3(1, 0, 0));
            // Widths 0.2 to 0.1 give 0.075 halfway along.
            const float half = 0.5f * (_startWidth + (_endWidth - _startWidth) * t);
            const Color color = _startColor + (_endColor - _startColor) * t;
            if (_alignment == Alignment::View) {
                // Both vertices sit on the point itself; the normal carries the line's direction
                // and the signed half width goes into uv.x, as the shader's uCameraFacing branch
                // expects.
                _vertices.insert(_vertices.end(), {at(i), at(i)});
                _normals.insert(_normals.end(), {direction, direction});
            } else {
                const Vector3 side = normalizedOr(glm::cross(_builtFacing, direction), Vector3(0, 1, 0));
                _vertices.insert(_vertices.end(), {at(i) - side * half, at(i) + side * half});
                _normals.insert(_normals.end(), {_builtFacing, _builtFacing});
            }
            _colors.insert(_colors.end(), {color, color});
            _uv.insert(_uv.end(), {Vector2(-half, t), Vector2(half, t)});
            if (i > 0) {
                // Joins the previous pair of vertices to this one: for i = 1 the triangles are 0,
                // 2, 1 and 1, 2, 3.
                const int l0 = 2 * (i - 1), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
                _triangles.insert(_triangles.end(), {l0, l1, r0, r0, l1, r1});
            }
        }
    }
    // Also runs with fewer than two points, when the empty arrays replace the old ribbon.
    _mesh.assign(_vertices, _normals, _colors, _uv, _triangles);
}

Bounds LineRenderer::bounds() const {
    if (_positions.empty()) return Bounds{transform().position(), Vector3(0.f)};
    const Matrix4x4 m = matrixToDraw();
    Vector3 first = Vector3(m * Vector4(_positions.front(), 1.f));
    // Starts at the first transformed point, as starting from a default box could wrongly take in
    // the origin.
    Bounds b{first, Vector3(0.f)};
    for (const Vector3& p : _positions) b.encapsulate(Vector3(m * Vector4(p, 1.f)));
    // The points alone have no thickness, so the box grows by the larger of the two widths.
    b.expand(std::max(_startWidth, _endWidth));
    return b;
}

}  // namespace engine
