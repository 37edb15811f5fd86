/*
 * Advances the world's time: beginFrame() adds a frame, then beginFixedStep() is called until it
 * returns false. The setters' negated tests also refuse NaN.
 */
#include "engine/core/Clock.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void Clock::setFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        log::error("[Clock] fixed step must be positive, got " + std::to_string(seconds));
        return;
    }
    _fixedDelta = seconds;
}

void Clock::setMaximumDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        log::error("[Clock] maximum delta time must be positive, got " + std::to_string(seconds));
        return;
    }
    _maxDelta = seconds;
}

void Clock::setTimeScale(float scale) {
    if (!(scale >= 0)) {
        log::error("[Clock] time scale must not be negative, got " + std::to_string(scale));
        return;
    }
    _timeScale = scale;
}

void Clock::beginFrame(double dt) {
    if (!(dt > 0)) dt = 0;
    ++_frameCount;
    // Real time is added before the cap. With a 1 s frame, a 1/3 s cap and scale 0.5, real time
    // gains 1 s, unscaled time 1/3 s and scaled time 1/6 s.
    _realtime += dt;
    if (dt > _maxDelta) dt = _maxDelta;
    _unscaledDelta = dt;
    _unscaledTime += dt;
    _delta = dt * _timeScale;
    _time += _delta;
}

bool Clock::beginFixedStep() {
    // At time 0.05 with a step of 0.02, steps run to 0.02 and 0.04; the remaining 0.01 carries
    // over.
    if (_fixedTime + _fixedDelta > _time + Slack) {
        _inFixedStep = false;
        return false;
    }
    _fixedTime += _fixedDelta;
    _inFixedStep = true;
    return true;
}

}  // namespace engine
