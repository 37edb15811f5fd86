// The generator's random numbers: SplitMix64, so a seed gives the same puzzles with
// every compiler and standard library (the standard distributions do not promise that).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n); n > 0.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
    }

private:
    std::uint64_t _state;
};

// Mixes a text into a seed, so named things get stable seeds of their own.
inline std::uint64_t seedFromText(std::uint64_t seed, const std::string_view text) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}
