// One world's time: scaled and unscaled time and delta, the fixed physics step, the time
// scale, the frame count and the real time since start. Headless, the world advances it
// by the dt it is stepped with, so every timing rule is exact in tests. A frame's delta
// is capped at maximumDeltaTime (a hitch then runs a few fixed steps, not a hundred);
// only the real time since start sees the whole of a long frame. Times are kept in
// double inside and read as float, as game code expects.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    // Float frame deltas summed in double drift by far less than this; time comparisons
    // allow it so a wait of 0.1 s stepped at 0.02 does not slip a frame.
    static constexpr double Slack = 1e-6;

    // Scaled seconds since start; inside a fixed step, the time of that step.
    float time() const { return static_cast<float>(_inFixedStep ? _fixedTime : _time); }
    // Scaled seconds of this frame (0 at time scale 0); inside a fixed step, the fixed step.
    float deltaTime() const { return static_cast<float>(_inFixedStep ? _fixedDelta : _delta); }
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    float unscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }
    // Real seconds since the world started (advanced by every step's dt, whatever the scale).
    float realtimeSinceStartup() const { return static_cast<float>(_realtime); }
    float fixedTime() const { return static_cast<float>(_fixedTime); }
    float fixedDeltaTime() const { return static_cast<float>(_fixedDelta); }
    void setFixedDeltaTime(float seconds);  // values <= 0 are refused and logged
    // The longest frame delta (1/3 s unless set); values <= 0 are refused and logged.
    float maximumDeltaTime() const { return static_cast<float>(_maxDelta); }
    void setMaximumDeltaTime(float seconds);
    float timeScale() const { return static_cast<float>(_timeScale); }
    void setTimeScale(float scale);  // negative values are refused and logged
    // Frames begun so far: 0 before the first step, 1 during the first.
    std::int64_t frameCount() const { return _frameCount; }
    bool inFixedStep() const { return _inFixedStep; }

    // Exact values for the engine's own schedulers (frame time, not fixed-step time).
    double frameTimeExact() const { return _time; }
    double fixedTimeExact() const { return _fixedTime; }
    double realtimeExact() const { return _realtime; }

    // Driven by World::step.
    void beginFrame(double dt);
    // Enters the next fixed step that fits into the frame's scaled time; false when none.
    bool beginFixedStep();
    void endFixedSteps() { _inFixedStep = false; }

private:
    double _time = 0, _delta = 0;
    double _unscaledTime = 0, _unscaledDelta = 0;
    double _realtime = 0;
    double _fixedTime = 0, _fixedDelta = 0.02;
    double _maxDelta = 1.0 / 3.0;
    double _timeScale = 1;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace engine
