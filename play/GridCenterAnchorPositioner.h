// Keeps its object on the grid after each frame: on the centre of the grid's cells while
// the editor is open (the shape grows and shrinks there), on the grid's origin otherwise,
// always turned as the grid is.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"

class Grid;

class GridCenterAnchorPositioner : public StateBehaviour {
public:
    engine::Ref<Grid> grid;  // scene setting

protected:
    void onAfterFrame() override;
};
