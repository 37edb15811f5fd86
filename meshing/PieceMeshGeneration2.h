// Prototype of the bevelled piece builder that keeps its state per component: the
// 16-vertex faces of the prototype layout at coordinates x cell edge, no re-centring and
// no drawing in; each rim vertex gets the unnormalised mean of the face directions of
// the rim vertices of its own cube at the same lattice point. Builds into its own mesh,
// reusing one set of arrays (1500 vertices, 4500 indices: 83 open faces).
#pragma once

#include <vector>

#include "core/puzzle/Piece.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "meshing/FixedMeshArrays.h"

class PieceMeshGeneration2 : public engine::Behaviour {
public:
    float bevel = 0.001f;  // scene setting, read when the component starts

    FixedMeshArrays arrays{1500, 4500};  // norms: the face directions of the last build
    std::vector<engine::Vector3> normsCopy = std::vector<engine::Vector3>(1500, engine::Vector3(0));  // smoothed
    std::vector<int> edgeVertices;

    // Builds and hands the mesh over; false (mesh unchanged) when the piece does not fit.
    bool DrawMesh(const Tessorin::Piece& piece);
    bool CreateShape(const Tessorin::Piece& piece);
    void UpdateMesh();

    const engine::MeshPtr& shownMesh() const { return _mesh; }

protected:
    void onStarted() override;

private:
    float _rb = 0.014f;  // r - bevel as the component started
    engine::MeshPtr _mesh;
    engine::Ref<engine::MeshFilter> _meshFilter;
    std::vector<int> _vertKey = std::vector<int>(1500, 0);  // the segment and lattice point of each vertex
};
