// Scene objects that show a level as solved, for pictures of a puzzle: each piece's mesh
// (the close-up one when bevelled, else the flat one, as the readers built them) in its
// colour or catalogue material on the "Piece" layer, and the outline of the target shape
// as thin lines on the Default layer, drawn with the "Grid" shader where the shape has an
// edge (an edge of one cell, of three around it, or of two that meet only there).
// Everything hangs under one root at the puzzle's origin; destroy the root to remove it.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "core/puzzle/Level.h"

namespace Tessorin {

class PuzzlePicture {
public:
    // `pieces`: how many of the level's pieces, in order (all when negative).
    static engine::SceneObject& Build(engine::World& world, const Level& level, int pieces = -1);
};

}  // namespace Tessorin
