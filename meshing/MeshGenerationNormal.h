// Prototype generator with explicit normals: every open face of the piece is a flat
// 16-vertex face, and the bevel is drawn by normals alone: each rim normal leans toward
// the neighbouring faces as the 26 cells around the cube say, flat where the surface runs
// on, convex where it turns away, concave where it folds in. Normals are unnormalised
// sums of unit directions. Arrays: 3000 vertices, 6000 indices (111 open faces); a
// build allocates nothing.
#pragma once

#include "meshing/FixedMeshArrays.h"
#include "meshing/PieceMeshPrototype.h"

class MeshGenerationNormal : public PieceMeshPrototype {
public:
    float bevel = 0.003f;  // scene setting: width of the rim band

    FixedMeshArrays arrays{3000, 6000};

    bool CreateShape(const Tessorin::Piece& piece) override;
    void UpdateMesh() override { arrays.handTo(*_mesh, true); }

protected:
    float drawDelay() const override { return 0.5f; }
};
