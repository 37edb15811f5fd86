// Prototype generator of a piece surface whose geometry carries the bevel: each open
// face is inset by the bevel, the edge between two open faces of a cube becomes a 45 degree
// chamfer strip, a face is extended flush to the cube's edge where a neighbour continues
// its plane or to a half-bevel fillet where a diagonal neighbour makes a hollow edge, and
// corner patches close the corners. Normals are computed from the triangles. Vertices of
// different cubes are never shared. Arrays: 1500 vertices, 3000 indices; a build
// allocates nothing.
#pragma once

#include "meshing/FixedMeshArrays.h"
#include "meshing/PieceMeshPrototype.h"

class MeshGeneration : public PieceMeshPrototype {
public:
    float bevel = 0.003f;  // scene setting: chamfer width

    FixedMeshArrays arrays{1500, 3000};

    bool CreateShape(const Tessorin::Piece& piece) override;
    void UpdateMesh() override { arrays.handTo(*_mesh, false); }

protected:
    float drawDelay() const override { return 0.0f; }
};
