// Triangle mesh data: whole arrays of vertices, normals, colours and uvs, triangle index
// lists per sub-mesh, and bounds. Front faces wind clockwise seen from outside, so a
// triangle (a, b, c) faces along (b - a) x (c - a). Setting triangles recalculates the
// bounds over every vertex. A setter that would leave the arrays inconsistent (an index
// beyond the vertices, a normal array of another length) logs an error and changes
// nothing. `version()` changes with every edit, to a number no other mesh has had, so a
// back end keyed by mesh can tell when to upload again.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class Mesh;

// How one vertex of a skinned mesh follows the bones: up to four bones (indices into the
// skinned renderer's bone list and the mesh's bind poses) with weights that sum to one.
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};
    bool operator==(const BoneWeight&) const = default;
};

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
    // Skinning: one weight record per vertex (empty: not skinned), and per bone the
    // matrix from the mesh's space to the bone's space in the pose the mesh was made in.
    bool setBoneWeights(std::vector<BoneWeight> weights);
    void setBindposes(std::vector<Matrix4x4> bindposes);
    // Replaces all sub-meshes by one.
    bool setTriangles(std::vector<int> triangles);
    // Rewrites the vertices, normals, colours, uvs and one sub-mesh of triangles at once,
    // copying into the mesh's own storage, so a mesh rebuilt every frame allocates nothing
    // once it has grown. An empty span leaves that attribute empty; attributes of another
    // length than the vertices or an index out of range log and change nothing.
    bool assign(std::span<const Vector3> vertices, std::span<const Vector3> normals, std::span<const Color> colors,
                std::span<const Vector2> uv, std::span<const int> triangles);
    bool setTriangles(std::vector<int> triangles, int subMesh);

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
    const std::vector<Matrix4x4>& bindposes() const { return _bindposes; }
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
    std::vector<BoneWeight> _boneWeights;
    std::vector<Matrix4x4> _bindposes;
    std::vector<std::vector<int>> _subMeshes{1};
    Bounds _bounds;
    std::uint64_t _version = 0;
};

}  // namespace engine
