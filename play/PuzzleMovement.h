// Moving the whole puzzle by hand. Stand-in: set up by start-up, does nothing yet.
#pragma once

#include "core/framework/StateBehaviour.h"

class PuzzleMovement : public StateBehaviour {};
