// The pool of the puzzle-play grid's cells.
#pragma once

#include "core/pools/ComponentPool.h"

class GridCell;

class GridCellPool : public ComponentPool<GridCell> {};
