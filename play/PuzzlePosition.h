// Where the puzzle stands and how large it is. Stand-in: the bounds of the grid's cells
// (cubes of one cell edge) in the grid's own frame, and the bounds-centre marker.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

class Grid;
namespace engine {
class Transform;
}

class PuzzlePosition : public StateBehaviour {
public:
    // Scene wiring.
    engine::Ref<Grid> _grid;
    engine::Ref<engine::Transform> _boundsCenter;

    // Zero bounds without a grid or cells; moves the marker to the centre it finds.
    engine::Bounds GetLocalBounds();
    engine::Vector3 GetBoundsCenter(bool recalc);
};
