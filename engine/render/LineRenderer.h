// Draws a polyline as a ribbon of its own mesh with the renderer's materials (an unlit
// material that shows vertex colours suits it): points in world space or in the object's
// space, optionally closed into a loop, width and colour running from start to end along
// its length. Aligned to the view, the ribbon turns toward each camera that draws it (the
// mesh then holds the points twice, the direction as normal and the signed half width as
// uv x, and the back end widens it); aligned to the object's z axis, the mesh is the flat
// ribbon itself, facing along -z. The mesh is rebuilt only after a change, into storage it
// keeps, so a line that changes every frame allocates nothing once grown.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    enum class Alignment { View, TransformZ };

    void setPositions(std::span<const Vector3> positions);
    void setPositionCount(int count);  // new points are zero
    void setPosition(int index, const Vector3& position);
    int positionCount() const { return static_cast<int>(_positions.size()); }
    Vector3 getPosition(int index) const;

    bool useWorldSpace() const { return _worldSpace; }
    void setUseWorldSpace(bool value);
    bool loop() const { return _loop; }
    void setLoop(bool value);
    Alignment alignment() const { return _alignment; }
    void setAlignment(Alignment value);
    void setWidth(float start, float end);
    float startWidth() const { return _startWidth; }
    float endWidth() const { return _endWidth; }
    void setColors(const Color& start, const Color& end);

    // The ribbon as it stands now (rebuilt first when something changed).
    const Mesh& ribbon();

    Bounds bounds() const override;
    const Mesh* meshToDraw() override;
    Matrix4x4 matrixToDraw() const override;
    bool cameraFacingToDraw() const override { return _alignment == Alignment::View; }

private:
    void rebuild();

    std::vector<Vector3> _positions;
    bool _worldSpace = true;
    bool _loop = false;
    Alignment _alignment = Alignment::View;
    float _startWidth = 0.1f, _endWidth = 0.1f;
    Color _startColor{1, 1, 1, 1}, _endColor{1, 1, 1, 1};
    bool _dirty = true;
    Vector3 _builtFacing{0.f};  // the -z axis the flat ribbon was built for

    Mesh _mesh{"Line"};
    std::vector<Vector3> _vertices, _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
};

}  // namespace engine
