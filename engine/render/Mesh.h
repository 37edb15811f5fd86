// Triangle mesh data: whole arrays of vertices, normals, colours and uvs, triangle index
// lists per sub-mesh, and bounds. Front faces wind clockwise seen from outside, so a
// triangle (a, b, c) faces along (b - a) x (c - a). Setting triangles recalculates the
// bounds over every vertex. A setter that would leave the arrays inconsistent (an index
// beyond the vertices, a normal array of another length) logs an error and changes
// nothing. `version()` changes with every edit, to a number no other mesh has had, so a
// back end keyed by mesh can tell when to upload again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class Mesh;

// One mesh (one of its sub-meshes) placed by a matrix, for Mesh::combine.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    Matrix4x4 transform{1.f};
};

class Mesh {
public:
    std::string name;

    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

    // Empties every array and the sub-meshes (one empty sub-mesh remains).
    void clear();

    bool setVertices(std::vector<Vector3> vertices);
    bool setNormals(std::vector<Vector3> normals);
    bool setColors(std::vector<Color> colors);
    bool setUv(std::vector<Vector2> uv);
    // Replaces all sub-meshes by one.
    bool setTriangles(std::vector<int> triangles);
    bool setTriangles(std::vector<int> triangles, int subMesh);

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<Vector2>& uv() const { return _uv; }
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
    const std::vector<int>& getTriangles(int subMesh) const;
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Grows with empty sub-meshes or drops the last ones (at least one stays).
    void setSubMeshCount(int count);

    const Bounds& bounds() const { return _bounds; }
    void setBounds(const Bounds& b) { _bounds = b; touch(); }
    // Smallest box around every vertex (zero box when there are none).
    void recalculateBounds();
    // Per vertex, the normalised sum of the area-weighted normals of the triangles that
    // use it; a vertex no triangle uses (or only degenerate ones) gets zero.
    void recalculateNormals();

    // Replaces this mesh by the placed instances: vertices (all of each instance's mesh)
    // moved by its matrix, normals turned with it; one sub-mesh in all, or one per
    // instance. Arrays only some instances have are filled (normals zero, colours white,
    // uvs zero). Instances without a mesh are skipped.
    void combine(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true, bool useMatrices = true);

    std::uint64_t version() const { return _version; }

private:
    bool checkIndices(const std::vector<int>& triangles) const;
    void touch();

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<std::vector<int>> _subMeshes{1};
    Bounds _bounds;
    std::uint64_t _version = 0;
};

}  // namespace engine
