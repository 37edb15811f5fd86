// One cell of the puzzle-play grid, a scene object whose world position is the centre of
// its cell. Stand-in: no occupancy or outline yet.
#pragma once

#include "engine/core/Behaviour.h"

class GridCell : public engine::Behaviour {};
