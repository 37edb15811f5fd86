// Batch updater of the packaged puzzle documents, run by hand in a developer scene.
// Stand-in: a set-up flag only.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class PuzzleJsonUpdater : public SetupableBehaviour {};
