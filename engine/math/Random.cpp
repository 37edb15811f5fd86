/*
 * Steps a four-word xorshift128 state and shapes its 32-bit output into floats, bounded integers,
 * points and rotations. All randomness comes from nextUInt, so results depend on the seed and on
 * the number and order of calls. Bounded integers and the sphere and circle draws retry until a
 * value fits, so they may use a varying number of steps.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"

namespace engine {

void Random::seed(std::uint32_t seed) {
    // splitmix64 spreads any seed (0 included) over the four state words.
    std::uint64_t z = seed;
    for (std::uint32_t& word : _state.s) {
        z += 0x9E3779B97F4A7C15ull;
        std::uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        word = static_cast<std::uint32_t>(x ^ (x >> 31));
    }
    // An all-zero state would make nextUInt return 0 forever.
    if ((_state.s[0] | _state.s[1] | _state.s[2] | _state.s[3]) == 0) _state.s[0] = 1;
}

std::uint32_t Random::nextUInt() {
    std::uint32_t t = _state.s[0];
    const std::uint32_t s = _state.s[3];
    _state.s[0] = _state.s[1];
    _state.s[1] = _state.s[2];
    _state.s[2] = s;
    t ^= t << 11;
    t ^= t >> 8;
    _state.s[3] = t ^ s ^ (s >> 19);
    return _state.s[3];
}

// The mask keeps 23 bits, which a float holds exactly; the divisor is the largest such number, so
// 1 can come out.
float Random::value() { return static_cast<float>(nextUInt() & 0x7FFFFFu) / 8388607.f; }

float Random::range(float min, float max) { return min + (max - min) * value(); }

std::uint32_t Random::below(std::uint32_t bound) {
    std::uint64_t m = static_cast<std::uint64_t>(nextUInt()) * bound;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound (4 for bound 6). Redrawing when the low half is below it leaves
        // each result equally many inputs.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(nextUInt()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::range(int min, int max) {
    if (max == min) return min;
    if (max > min) {
        // Subtracting in 64 bits keeps a span wider than int from overflowing.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + below(span));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    // Counts down from min: range(5, 2) has span 3 and gives 5, 4 or 3.
    return static_cast<int>(static_cast<std::int64_t>(min) - below(span));
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f));
        if (sqrMagnitude(p) <= 1.f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sq = sqrMagnitude(p);
        if (sq > 1e-6f) return p / std::sqrt(sq);
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(range(-1.f, 1.f), range(-1.f, 1.f));
        if (sqrMagnitude(p) <= 1.f) return p;
    }
}

Quaternion Random::rotationUniform() {
    // Shoemake's method: uniform over the rotation group.
    const float u1 = value(), u2 = value() * 2.f * kPi, u3 = value() * 2.f * kPi;
    // The squares of a and b add up to 1, so the quaternion has unit length without normalising.
    const float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

}  // namespace engine
