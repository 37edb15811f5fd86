// One cube of a piece in the scene; its world position is the centre of its cube.
// Stand-in: position only.
#pragma once

#include "engine/core/Behaviour.h"

class PieceSegment : public engine::Behaviour {};
