/*
 * Keeps a mesh's arrays consistent while they are replaced whole. The checking setters test their
 * input before the first write, so a refused call leaves the mesh as it was, and each accepted
 * edit ends in touch(), directly or through recalculateBounds(). Vertices go in first, because
 * attribute lengths and triangle indices are measured against the current vertices. Triangles go
 * in last, because setting them also refreshes the bounds, which setVertices() leaves alone.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/math/Matrix.h"
#include "engine/math/VectorMath.h"

namespace engine {

// One counter serves all meshes, and the atomic increment hands out each number once even when
// threads edit different meshes. The first edit gets 1, so 0 stays the mark of a mesh never
// edited.
void Mesh::touch() {
    static std::atomic<std::uint64_t> counter{0};
    _version = ++counter;
}

void Mesh::clear() {
    _vertices.clear();
    _normals.clear();
    _colors.clear();
    _uv.clear();
    _boneWeights.clear();
    _bindposes.clear();
    _subMeshes.assign(1, {});
    _bounds = {};
    touch();
}

// Checks the new count against the triangles already set: if they use index 3, an array of 3 is
// refused and one of 4 passes. To shrink a mesh below its indices, call clear() first. Attributes
// of unchanged length stay, so normals still describe the old positions until they are set or
// recalculated.
bool Mesh::setVertices(std::vector<Vector3> vertices) {
    // With no triangles this stays -1, which lets an array of any size pass, even an empty one.
    int maxIndex = -1;
    for (const auto& sm : _subMeshes)
        for (int i : sm) maxIndex = std::max(maxIndex, i);
    if (maxIndex >= static_cast<int>(vertices.size())) {
        log::error("[Mesh] Mesh.vertices is too small: the triangles reference more vertices than the " +
                   std::to_string(vertices.size()) + " given (" + name + ")");
        return false;
    }
    _vertices = std::move(vertices);
    // Attribute arrays of another length no longer fit.
    if (!_normals.empty() && _normals.size() != _vertices.size()) _normals.clear();
    if (!_colors.empty() && _colors.size() != _vertices.size()) _colors.clear();
    if (!_uv.empty() && _uv.size() != _vertices.size()) _uv.clear();
    if (!_boneWeights.empty() && _boneWeights.size() != _vertices.size()) _boneWeights.clear();
    touch();
    return true;
}

namespace {
// An empty array passes at any vertex count, which is how a caller removes an attribute.
template <class T>
bool checkLength(const std::vector<T>& values, std::size_t count, const char* what, const std::string& mesh) {
    if (values.empty() || values.size() == count) return true;
    log::error(std::string("[Mesh] Mesh.") + what + " is out of bounds: the array needs as many entries as the vertices (" +
               mesh + ")");
    return false;
}
}  // namespace

bool Mesh::setNormals(std::vector<Vector3> normals) {
    if (!checkLength(normals, _vertices.size(), "normals", name)) return false;
    _normals = std::move(normals);
    touch();
    return true;
}

bool Mesh::setColors(std::vector<Color> colors) {
    if (!checkLength(colors, _vertices.size(), "colors", name)) return false;
    _colors = std::move(colors);
    touch();
    return true;
}

bool Mesh::setUv(std::vector<Vector2> uv) {
    if (!checkLength(uv, _vertices.size(), "uv", name)) return false;
    _uv = std::move(uv);
    touch();
    return true;
}

// Only negative indices are refused. The bind poses are not consulted, so weights and bind poses
// can be set in either order.
bool Mesh::setBoneWeights(std::vector<BoneWeight> weights) {
    if (!checkLength(weights, _vertices.size(), "boneWeights", name)) return false;
    for (const BoneWeight& w : weights)
        for (int b : w.boneIndex)
            if (b < 0) {
                log::error("[Mesh] Mesh.boneWeights has a negative bone index (" + name + ")");
                return false;
            }
    _boneWeights = std::move(weights);
    touch();
    return true;
}

void Mesh::setBindposes(std::vector<Matrix4x4> bindposes) {
    _bindposes = std::move(bindposes);
    touch();
}

// The spans must not view this mesh's own arrays, since those are overwritten while being read.
// All checks come before the first write, so a failure cannot leave half of the new data in place.
bool Mesh::assign(std::span<const Vector3> vertices, std::span<const Vector3> normals, std::span<const Color> colors,
                  std::span<const Vector2> uv, std::span<const int> triangles) {
    const auto fits = [&](std::size_t size) { return size == 0 || size == vertices.size(); };
    if (!fits(normals.size()) || !fits(colors.size()) || !fits(uv.size())) {
        log::error("[Mesh] Mesh.assign: an attribute array needs as many entries as the vertices (" + name + ")");
        return false;
    }
    const bool badIndex = std::any_of(triangles.begin(), triangles.end(),
                                      [&](int i) { return i < 0 || i >= static_cast<int>(vertices.size()); });
    if (badIndex || triangles.size() % 3 != 0) {
        log::error("[Mesh] Mesh.assign: the triangles do not fit the vertices (" + name + ")");
        return false;
    }
    _vertices.assign(vertices.begin(), vertices.end());
    _normals.assign(normals.begin(), normals.end());
    _colors.assign(colors.begin(), colors.end());
    _uv.assign(uv.begin(), uv.end());
    // The old weights belonged to the old vertices, even if the count happens to match.
    _boneWeights.clear();
    // Resizing keeps the first sub-mesh's list and its capacity, which the next line refills; a
    // fresh list would allocate on every rebuild.
    _subMeshes.resize(1);
    _subMeshes.front().assign(triangles.begin(), triangles.end());
    recalculateBounds();
    return true;
}

// Measures against the vertices held now, so triangles set before their vertices are refused. An
// empty list passes.
bool Mesh::checkIndices(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        log::error("[Mesh] Failed setting triangles: the index count is not a multiple of 3 (" + name + ")");
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= static_cast<int>(_vertices.size())) {
            log::error("[Mesh] Failed setting triangles: some indices reference out of bounds vertices (" + name + ")");
            return false;
        }
    return true;
}

bool Mesh::setTriangles(std::vector<int> triangles) {
    if (!checkIndices(triangles)) return false;
    _subMeshes.assign(1, std::move(triangles));
    recalculateBounds();
    return true;
}

// The sub-mesh must already exist: call setSubMeshCount() before filling sub-mesh 1 or higher.
bool Mesh::setTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        log::error("[Mesh] Failed setting triangles: sub-mesh index " + std::to_string(subMesh) + " out of range (" + name + ")");
        return false;
    }
    if (!checkIndices(triangles)) return false;
    _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    recalculateBounds();
    return true;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sm : _subMeshes) all.insert(all.end(), sm.begin(), sm.end());
    return all;
}

// An index out of range yields a shared empty list, so callers can loop over the result without
// checking. Otherwise the reference points into the mesh and lasts only until the sub-meshes are
// replaced or resized.
const std::vector<int>& Mesh::getTriangles(int subMesh) const {
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::setSubMeshCount(int count) {
    // The clamp comes before the cast, as a negative count would turn into a huge unsigned size.
    _subMeshes.resize(static_cast<std::size_t>(std::max(1, count)));
    touch();
}

void Mesh::recalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
    } else {
        // Starting from a real vertex rather than zero keeps the origin out of the box when the
        // mesh lies away from it.
        Vector3 mn = _vertices.front(), mx = _vertices.front();
        for (const Vector3& v : _vertices) {
            mn = glm::min(mn, v);
            mx = glm::max(mx, v);
        }
        _bounds = Bounds::fromMinMax(mn, mx);
    }
    touch();
}

// Vertices shared between triangles come out smooth; a hard edge needs its vertices repeated, one
// per face.
void Mesh::recalculateNormals() {
    std::vector<Vector3> sums(_vertices.size(), Vector3(0.f));
    for (const auto& sm : _subMeshes)
        for (std::size_t t = 0; t + 2 < sm.size(); t += 3) {
            const int a = sm[t], b = sm[t + 1], c = sm[t + 2];
            // Left unnormalised on purpose of weighting: its length is twice the triangle's area,
            // so legs of 2 and 1 at a right angle add a vector of length 2, legs of 1 and 1 only
            // length 1.
            const Vector3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            sums[a] += n;
            sums[b] += n;
            sums[c] += n;
        }
    for (Vector3& s : sums) {
        const float m = magnitude(s);
        s = m > 0.f ? s / m : Vector3(0.f);
    }
    _normals = std::move(sums);
    touch();
}

// Works in two passes: the first finds which attributes occur at all, the second appends every
// instance and pads the missing ones, so each array ends as long as the vertices. Results gather
// in local arrays and move in at the end, so this mesh may itself be among the instances.
void Mesh::combine(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices) {
    bool anyNormals = false, anyColors = false, anyUv = false;
    for (const auto& ci : instances) {
        if (!ci.mesh) continue;
        anyNormals |= !ci.mesh->_normals.empty();
        anyColors |= !ci.mesh->_colors.empty();
        anyUv |= !ci.mesh->_uv.empty();
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<std::vector<int>> subMeshes;
    if (mergeSubMeshes) subMeshes.emplace_back();
    for (const auto& ci : instances) {
        if (!ci.mesh) continue;
        const Mesh& m = *ci.mesh;
        // Shifts the instance's indices past the vertices already gathered: after a mesh of 4
        // vertices, index 0 of the next becomes 4.
        const int base = static_cast<int>(vertices.size());
        const Matrix4x4 mat = useMatrices ? ci.transform : Matrix4x4(1.f);
        // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale,
        // where the plain matrix would tilt them.
        const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(mat)));
        for (const Vector3& v : m._vertices) vertices.push_back(multiplyPoint3x4(mat, v));
        if (anyNormals) {
            if (m._normals.empty())
                normals.insert(normals.end(), m._vertices.size(), Vector3(0.f));
            else
                for (const Vector3& n : m._normals) normals.push_back(normalized(normalMat * n));
        }
        if (anyColors) {
            if (m._colors.empty())
                colors.insert(colors.end(), m._vertices.size(), Colors::white);
            else
                colors.insert(colors.end(), m._colors.begin(), m._colors.end());
        }
        if (anyUv) {
            if (m._uv.empty())
                uv.insert(uv.end(), m._vertices.size(), Vector2(0.f));
            else
                uv.insert(uv.end(), m._uv.begin(), m._uv.end());
        }
        // A mirroring matrix turns faces inside out: swap two corners to keep them facing out.
        const bool flip = glm::determinant(glm::mat3(mat)) < 0.f;
        // Skipped instances add no sub-mesh, so numbers can shift: for A, no mesh, B, the result
        // has two sub-meshes and B is number 1.
        if (!mergeSubMeshes) subMeshes.emplace_back();
        std::vector<int>& out = subMeshes.back();
        const std::vector<int>& src = m.getTriangles(ci.subMeshIndex);
        for (std::size_t t = 0; t + 2 < src.size(); t += 3) {
            // With base 4, the triangle (0, 1, 2) becomes (4, 5, 6), or (4, 6, 5) when mirrored.
            out.push_back(base + src[t]);
            out.push_back(base + (flip ? src[t + 2] : src[t + 1]));
            out.push_back(base + (flip ? src[t + 1] : src[t + 2]));
        }
    }
    // Unmerged with no usable instance, the list would be empty, but a mesh keeps at least one
    // sub-mesh.
    if (subMeshes.empty()) subMeshes.emplace_back();
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _colors = std::move(colors);
    _uv = std::move(uv);
    _subMeshes = std::move(subMeshes);
    recalculateBounds();
}

}  // namespace engine
