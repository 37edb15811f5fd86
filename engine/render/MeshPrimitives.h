// Builders of the simple meshes stored templates are made of: cube, quad, unit line,
// sphere and cylinder. Each fits the unit box around the origin (-0.5 to 0.5 on its
// axes), so a template sizes it with its local scale; each comes with normals and uvs,
// its faces wound to face outwards. Built once per template, then shared.
#pragma once

#include "engine/render/Mesh.h"

namespace engine::primitives {

// Side 1, 4 vertices per face so each face has its own normal.
Mesh cube();
// 1 x 1 in the xy plane, its front facing -z (seen from in front of the object).
Mesh quad();
// A square tube along y from -0.5 to 0.5, cross-section 1 x 1, open at both ends: scaled
// to (width, length, width) it draws a line of that length and thickness.
Mesh unitLine();
// Diameter 1: `segments` around the y axis (at least 3), `rings` from pole to pole (at
// least 2); the seam repeats its vertices so the uvs wrap.
Mesh sphere(int segments = 24, int rings = 16);
// Diameter 1, height 1 along y, capped at both ends; `segments` sides (at least 3).
Mesh cylinder(int segments = 24);

}  // namespace engine::primitives
