// Spawns a puzzle's cells and pieces over time. Stand-in: nothing to spawn yet.
#pragma once

#include "engine/core/Behaviour.h"

class PuzzleLoader : public engine::Behaviour {};
