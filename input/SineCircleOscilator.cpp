/*
 * Finds the ring once, then drives its amplitude each frame with two sines of game time.
 */
#include "input/SineCircleOscilator.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void SineCircleOscilator::onFrame() {
    if (!_sineCircle) _sineCircle = object().getComponent<SineCircle>();
    SineCircle* ring = _sineCircle.get();
    if (!ring) return;
    const float time = world().clock().time();
    // Shifts the sine from -1..1 to 0..1, so osc scales the ripple without flipping its sign.
    osc = (std::sin(time * oscilationSpeed) + 1.f) * 0.5f;
    if (haptics) ring->object().setActive(showSine);
    if (showSine) ring->A = osc * maxAmplitude * std::sin(time * waveSpeed);
}
