#include "meshing/MeshGenerationNormal.h"

#include "meshing/PrototypeFace.h"

using engine::Vector3;
using engine::Vector3Int;
using namespace MeshGeometry;

namespace {

using SegmentNeighbors = Neighbors<Tessorin::Segment>;

bool has(const SegmentNeighbors& n, Vector3Int t) { return n.Has(t.x, t.y, t.z); }

// A rim pair on the edge of face f toward side s.
Vector3 edgeNormal(const SegmentNeighbors& n, Vector3Int f, Vector3Int s) {
    if (has(n, f + s)) return Vector3(f - s);  // a diagonal cube folds in over this edge
    if (has(n, s)) return Vector3(f);          // the surface runs on over the neighbour
    return Vector3(f + s);                     // a convex edge
}

// The corner of the three directions a, b, c; the same for every face that meets there.
Vector3 cornerNormal(const SegmentNeighbors& n, Vector3Int a, Vector3Int b, Vector3Int c) {
    const bool sa = has(n, a), sb = has(n, b), sc = has(n, c);
    switch (sa + sb + sc) {
        case 1: {
            const Vector3Int x = sa ? a : sb ? b : c;
            const Vector3Int y = sa ? b : a, z = sc ? b : c;
            return has(n, x + y) || has(n, x + z) ? Vector3(y + z - x) : Vector3(y + z);
        }
        case 2: {
            const Vector3Int z = !sa ? a : !sb ? b : c;
            const Vector3Int x = !sa ? b : a, y = !sc ? b : c;
            if (has(n, a + b + c)) return Vector3(z - x - y);
            return has(n, x + y) ? Vector3(z) : Vector3(a + b + c);
        }
        default: return Vector3(a + b + c);  // none present (all three: no face is built here)
    }
}

}  // namespace

bool MeshGenerationNormal::CreateShape(const Tessorin::Piece& piece) {
    arrays.rewind();
    const float rb = r - bevel;
    for (const auto& segment : piece.segments) {
        const SegmentNeighbors& n = segment->n;
        const Vector3 centre = Vector3(segment->coordinates) * d;
        for (const FaceFrame& face : Faces) {
            if (has(n, face.w)) continue;
            std::array<Vector3, VertsPerFace> normals = PrototypeFace::FaceNormals(face);
            for (int k = 0; k < 4; ++k) {
                const Vector3Int side = FaceSide(face, k);
                normals[static_cast<std::size_t>(5 + 3 * k)] = normals[static_cast<std::size_t>(6 + 3 * k)] =
                    edgeNormal(n, face.w, side);
                normals[static_cast<std::size_t>(4 + 3 * k)] = cornerNormal(n, face.w, side, FaceSide(face, k + 3));
            }
            if (!PrototypeFace::Append(arrays, face, centre, rb, normals))
                return arrays.fail("MeshGenerationNormal", piece.segments.Count());
        }
    }
    return true;
}
