/*
 * Turns the open faces of a piece's cubes into one mesh whose bevels are shaded by averaged
 * normals. CreateShape fills the arrays and a key per vertex, then writes the averages to
 * normsCopy; UpdateMesh hands that result over, so it belongs after a CreateShape that returned
 * true.
 */
#include "meshing/PieceMeshGeneration2.h"

#include <algorithm>

#include "meshing/PieceMeshPrototype.h"
#include "meshing/PrototypeFace.h"

using engine::Vector3;
using engine::Vector3Int;
using namespace MeshGeometry;

void PieceMeshGeneration2::onStarted() {
    PieceMeshPrototype::ShowOnOwnFilter(*this, _mesh, _meshFilter);
    _rb = r - bevel;
}

bool PieceMeshGeneration2::DrawMesh(const Tessorin::Piece& piece) {
    if (!CreateShape(piece)) return false;
    UpdateMesh();
    return true;
}

bool PieceMeshGeneration2::CreateShape(const Tessorin::Piece& piece) {
    arrays.rewind();
    edgeVertices.clear();
    int ordinal = 0;
    for (const auto& segment : piece.segments) {
        const Vector3 centre = Vector3(segment->coordinates) * d;
        for (const FaceFrame& face : Faces) {
            // A face covered by a neighbour in the piece adds no vertices.
            if (segment->n.Has(face.w.x, face.w.y, face.w.z)) continue;
            const int first = arrays.vIndex;
            if (!PrototypeFace::Append(arrays, face, centre, _rb, PrototypeFace::FaceNormals(face)))
                return arrays.fail("PieceMeshGeneration2", piece.segments.Count());
            for (int i = 0; i < VertsPerFace; ++i) {
                // Lattice point: -2..2 per axis for -r, -rb, 0, rb, r.
                const VertexPlace place = FaceVertices[static_cast<std::size_t>(i)];
                const Vector3Int l = face.u * static_cast<int>(place.u) + face.v * static_cast<int>(place.v) + face.w * 2;
                // Base-five digits plus 125 per segment, so cubes never share a key: segment 1 at
                // l = (2, 2, -2) gives 125 + 100 + 20 + 0 = 245.
                _vertKey[static_cast<std::size_t>(first + i)] = ordinal * 125 + (l.x + 2) * 25 + (l.y + 2) * 5 + (l.z + 2);
            }
            for (int i = 4; i < VertsPerFace; ++i) edgeVertices.push_back(first + i);
        }
        ++ordinal;
    }

    std::copy(arrays.norms.begin(), arrays.norms.end(), normsCopy.begin());
    for (int e : edgeVertices) {
        const int key = _vertKey[static_cast<std::size_t>(e)];
        Vector3 sum(0);
        int count = 0;
        // The scan also meets e itself, so count is at least 1. Normals (1,0,0) and (0,1,0) at one
        // point give (0.5, 0.5, 0); reading arrays.norms keeps earlier averages out of later sums.
        for (int j : edgeVertices)
            if (_vertKey[static_cast<std::size_t>(j)] == key) {
                sum += arrays.norms[static_cast<std::size_t>(j)];
                ++count;
            }
        normsCopy[static_cast<std::size_t>(e)] = sum / static_cast<float>(count);
    }
    return true;
}

void PieceMeshGeneration2::UpdateMesh() {
    if (!_mesh) _mesh = std::make_shared<engine::Mesh>();
    _mesh->clear();
    _mesh->setVertices(arrays.verts);
    _mesh->setNormals(normsCopy);
    _mesh->setTriangles(arrays.tris);
}
