// The face layout the prototype generators share: an open face is 16 vertices in the
// face plane (an inner square at +-rb, a rim ring out to the cube's edges, numbered as in
// MeshGeometry) and 18 triangles of the prototype table.
#pragma once

#include <array>

#include "engine/math/Types.h"
#include "meshing/FixedMeshArrays.h"
#include "meshing/MeshGeometry.h"

namespace PrototypeFace {

// Appends the face of the cube at `centre`; false, with nothing written, when it does not fit.
inline bool Append(FixedMeshArrays& a, const MeshGeometry::FaceFrame& face, engine::Vector3 centre, float rb,
                   const std::array<engine::Vector3, MeshGeometry::VertsPerFace>& normals) {
    using namespace MeshGeometry;
    if (!a.room(VertsPerFace, IndicesPerFace)) return false;
    const int first = a.vIndex;
    for (int i = 0; i < VertsPerFace; ++i)
        a.vertex(FaceVertex(face, centre, i, rb, {r, r, r, r}, r), normals[static_cast<std::size_t>(i)]);
    for (int t : PrototypeFaceTriangles) a.index(first + t);
    return true;
}

inline std::array<engine::Vector3, MeshGeometry::VertsPerFace> FaceNormals(const MeshGeometry::FaceFrame& face) {
    std::array<engine::Vector3, MeshGeometry::VertsPerFace> n;
    n.fill(engine::Vector3(face.w));
    return n;
}

}  // namespace PrototypeFace
