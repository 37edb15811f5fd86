/*
 * Builds both of a piece's meshes first, then copies one to the shown mesh after a pause.
 */
#include "meshing/PieceMeshGenerationMono.h"

#include "meshing/PieceMeshGen.h"
#include "meshing/PieceMeshPrototype.h"

void PieceMeshGenerationMono::onStarted() { PieceMeshPrototype::ShowOnOwnFilter(*this, _mesh, _meshFilter); }

engine::Routine PieceMeshGenerationMono::UpdatePieceAndDraw(std::shared_ptr<Tessorin::Piece> piece) {
    // A failed first build skips the second; either failure still waits but leaves the shown mesh
    // alone.
    const bool built = PieceMeshGen::PopulateMeshInfo(*piece, true, {}, {}) && PieceMeshGen::PopulateLod2Info(*piece, {}, {});
    co_await engine::wait_seconds(0.3f);
    if (built) DrawMesh(*piece);
}

void PieceMeshGenerationMono::DrawMesh(const Tessorin::Piece& piece) {
    if (!_mesh) _mesh = std::make_shared<engine::Mesh>();
    // Read after the wait, so a switch made meanwhile counts.
    const MeshLOD& lod = _lod1 ? piece.lod2 : piece.lod0;
    _mesh->clear();
    _mesh->setVertices(lod.verts);
    _mesh->setNormals(lod.norms);
    _mesh->setTriangles(lod.tris);
}
