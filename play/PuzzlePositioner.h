// Keeps the play area, which holds the puzzle centre the puzzle rests on and snaps back to,
// on the calibrated puzzle pose, facing its direction: the pose calibration writes and the
// play-area moves carry along with the puzzle anchor and the loose pieces.
#pragma once

#include "core/framework/StateBehaviour.h"

class PuzzlePositioner : public StateBehaviour {
protected:
    void ForceSetup() override;

private:
    void Follow();
};
