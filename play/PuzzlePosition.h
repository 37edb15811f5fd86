// Where the puzzle stands and how large it is. Stand-in: no bounds yet.
#pragma once

#include "core/framework/StateBehaviour.h"

class PuzzlePosition : public StateBehaviour {};
