/*
 * Writes all faces first with flat normals, noting the rim vertices, and only then smooths,
 * because a rim vertex averages over every vertex built, including those of later cubes. The
 * results gather in _normsCopy and replace arrays.norms at the end.
 */
#include "meshing/MeshGenerationNormalBackup.h"

#include <algorithm>
#include <cmath>

#include "meshing/PrototypeFace.h"

using engine::Vector3;
using namespace MeshGeometry;

bool MeshGenerationNormalBackup::CreateShape(const Tessorin::Piece& piece) {
    arrays.rewind();
    edgeVertices.clear();
    const float rb = r - bevel;
    for (const auto& segment : piece.segments) {
        const Vector3 centre = Vector3(segment->coordinates) * d;
        for (const FaceFrame& face : Faces) {
            if (segment->n.Has(face.w.x, face.w.y, face.w.z)) continue;
            const int first = arrays.vIndex;
            if (!PrototypeFace::Append(arrays, face, centre, rb, PrototypeFace::FaceNormals(face)))
                return arrays.fail("MeshGenerationNormalBackup", piece.segments.Count());
            // Offsets 4 to 15 are the rim; the inner square keeps its face direction.
            for (int i = 4; i < VertsPerFace; ++i) edgeVertices.push_back(first + i);
        }
    }

    // Means read the face directions and write the copy, so the order does not matter.
    std::copy(arrays.norms.begin(), arrays.norms.end(), _normsCopy.begin());
    for (int v : edgeVertices) {
        const Vector3 p = arrays.verts[static_cast<std::size_t>(v)];
        Vector3 sum(0);
        int count = 0;
        for (int i = 0; i < arrays.vIndex; ++i) {
            const Vector3 diff = arrays.verts[static_cast<std::size_t>(i)] - p;
            if (diff.x * diff.x + diff.y * diff.y + diff.z * diff.z < 1e-10f) {
                sum += arrays.norms[static_cast<std::size_t>(i)];
                ++count;
            }
        }
        // count is at least 1, since v matches itself. Faces toward +x and +y average to (0.5,
        // 0.5, 0), length 0.707, and become (0.707, 0.707, 0). Opposite faces cancel out and get a
        // zero normal instead of a division by zero.
        const Vector3 mean = sum / static_cast<float>(count);
        const float length = std::sqrt(mean.x * mean.x + mean.y * mean.y + mean.z * mean.z);
        _normsCopy[static_cast<std::size_t>(v)] = length > 1e-5f ? mean / length : Vector3(0);
    }
    std::copy(_normsCopy.begin(), _normsCopy.end(), arrays.norms.begin());
    return true;
}
