// The engine's random numbers: one seedable xorshift128 generator. The run's shared one
// lives in the world's context (`engine::service<Random>()`; seed it in tests for
// repeatable runs); other instances are for code that wants its own sequence. Float ranges include both
// ends, int ranges exclude the maximum. A draw costs a few integer operations.
#pragma once

#include <cstdint>

#include "engine/math/Types.h"

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s[4];
    };

    explicit Random(std::uint32_t seed = 0x2545F491u) { this->seed(seed); }

    void seed(std::uint32_t seed);
    State state() const { return _state; }
    void setState(const State& s) { _state = s; }

    std::uint32_t nextUInt();
    // In [0, 1], both ends included.
    float value();
    // In [min, max], both ends included.
    float range(float min, float max);
    // In [min, max), or min when max equals min (with max below min: in (max, min]).
    int range(int min, int max);
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();
    Quaternion rotationUniform();

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint32_t below(std::uint32_t bound);
    State _state{};
};

}  // namespace engine
