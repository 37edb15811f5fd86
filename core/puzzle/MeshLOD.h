// One mesh of a piece as fixed-length arrays filled as a prefix, without stored counts:
// the spare index tail is zeros (degenerate triangles), so the whole arrays can be handed
// to the renderer. edgeTris is drawn in the edge colour; only the miniature fills it.
// A new record holds empty arrays; the mesh builders size and fill them.
#pragma once

#include <vector>

#include "engine/math/Types.h"

class MeshLOD {
public:
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector3> norms;
    std::vector<int> tris;
    std::vector<int> edgeTris;
};
