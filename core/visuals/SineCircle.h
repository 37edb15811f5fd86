// The rippling ring drawn round a hand: a closed line of `points` points round radius `R`
// in its object's x-y plane, the radius rippling `waves` times round the ring by `A`.
// Callers may write `A` (or any setting) each frame; the ring is redrawn after a frame in
// which a setting changed, into the LineRenderer it keeps on its object, allocating
// nothing once its points have grown.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

class SineCircle : public engine::Behaviour {
public:
    int points = 64;
    float R = 0.05f;
    int waves = 6;
    float A = 0.f;

    engine::LineRenderer* line() const { return _line.get(); }
    // Draws the ring now.
    void Draw();

protected:
    void onCreated() override;
    void onAfterFrame() override;

private:
    engine::Ref<engine::LineRenderer> _line;
    std::vector<engine::Vector3> _positions;
    int _drawnPoints = -1, _drawnWaves = -1;
    float _drawnR = -1.f, _drawnA = 0.f;
};
