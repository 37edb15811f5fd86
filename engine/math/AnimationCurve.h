// A curve of keyframes, each with a value and in and out tangents (slopes per unit of
// time), read between keys as a cubic Hermite segment and clamped to the end values
// outside them. A tangent that is not finite holds the left key's value up to the next
// key (a step). Haptic profiles, feedback views and UI effects read these. Evaluate
// costs a binary search over the keys and allocates nothing.
#pragma once

#include <span>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // Two keys joined by a straight line (tangents equal to the slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float value) { return AnimationCurve({Keyframe{0.f, value, 0.f, 0.f}}); }

    // 0 without keys.
    float Evaluate(float time) const;
    std::span<const Keyframe> keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
