// The snap plate's answer to a carried puzzle: the corners of its frame spread once the
// puzzle may snap back onto the puzzle centre (after a tenth of a second, so a pose that
// only passes through does not flicker them), close again when it may not, and the snap
// itself sounds and briefly speeds the corners up.
#pragma once

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AutoPlane;
class PuzzleSnapService;

class PuzzleSnapView : public engine::Behaviour {
public:
    // Scene settings.
    float offsetSnappable = 0.008f;
    engine::Ref<AutoPlane> autoPlane;
    engine::Ref<PuzzleSnapService> puzzleSnapService;

    void PlaySnapAudio();
    void SetSlowEasing() { _easing = 10.0f; }
    void SetFastEasing() { _easing = 20.0f; }
    float easing() const { return _easing; }

protected:
    void onStarted() override;
    void onFrame() override;

private:
    float _targetoffset = 0.0f;
    float _easing = 4.0f;
    float _timeStampNotSnappable = std::numeric_limits<float>::infinity();  // unscaled seconds
};
