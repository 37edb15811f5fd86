/*
 * Prepares the mesh and the piece's segments at start, then leaves the delayed build to the
 * CreateShape and UpdateMesh of the derived class.
 */
#include "meshing/PieceMeshPrototype.h"

#include "core/puzzle/Segment.h"
#include "engine/core/SceneObject.h"

void PieceMeshPrototype::ShowOnOwnFilter(engine::Component& on, engine::MeshPtr& mesh,
                                         engine::Ref<engine::MeshFilter>& filter) {
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    // A filter already held is not given the mesh again.
    if (filter) return;
    filter = on.object().getComponent<engine::MeshFilter>();
    if (filter) filter->setMesh(mesh);
}

void PieceMeshPrototype::onStarted() {
    ShowOnOwnFilter(*this, _mesh, _meshFilter);
    if (piece)
        for (const engine::Vector3Int& c : coords) {
            auto segment = std::make_shared<Tessorin::Segment>();
            segment->coordinates = c;
            piece->AddSegment(segment);
        }
    // Scheduled even without a piece; DrawMesh then returns false before reaching CreateShape.
    invoke([this] { DrawMesh(); }, drawDelay());
}

bool PieceMeshPrototype::DrawMesh() {
    if (!piece || !CreateShape(*piece)) return false;
    UpdateMesh();
    return true;
}
