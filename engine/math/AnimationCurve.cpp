/*
 * Evaluates keyframe curves; the constructor's sorting is what lets Evaluate find a segment by
 * binary search.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and form a jump.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.f;
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    // NaN would pass both range checks below and leave the search at the end, with no key to read.
    if (std::isnan(time)) return _keys.front().value;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // The checks above put time strictly between the end keys, so both neighbours exist and dt is
    // positive.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are scaled by dt because s runs from 0 to 1. Linear(0, 0, 2, 10) at time 1 has
    // slope 5 and s 0.5, giving 1.25 + 5 - 1.25 = 5.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
