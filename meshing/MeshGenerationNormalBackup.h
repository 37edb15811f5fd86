// Prototype generator with averaged normals: the faces of MeshGenerationNormal, every
// vertex first given its face's direction, then each rim vertex the normalised mean of
// the directions of every vertex at the same point (closer than 1e-5), one term per face.
// Arrays: 1500 vertices, 4500 indices (83 open faces). The smoothing compares each rim
// vertex with every used vertex and allocates nothing once the rim list has grown.
#pragma once

#include <vector>

#include "meshing/FixedMeshArrays.h"
#include "meshing/PieceMeshPrototype.h"

class MeshGenerationNormalBackup : public PieceMeshPrototype {
public:
    float bevel = 0.001f;  // scene setting: width of the rim band

    FixedMeshArrays arrays{1500, 4500};  // after a build, norms holds the smoothed normals
    std::vector<int> edgeVertices;       // every rim vertex built, in order

    bool CreateShape(const Tessorin::Piece& piece) override;
    void UpdateMesh() override { arrays.handTo(*_mesh, true); }

protected:
    float drawDelay() const override { return 0.0f; }

private:
    std::vector<engine::Vector3> _normsCopy = std::vector<engine::Vector3>(1500, engine::Vector3(0));
};
