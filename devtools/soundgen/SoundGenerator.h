// Synthesises the game's nine sound effects and writes them, with the clip table that
// names each clip and its mixer group, as packaged resources. Pure arithmetic on fixed
// seeds, written as 16-bit mono WAV at 48 kHz, so the same program writes the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

struct Effect {
    std::string name;   // the clip name, e.g. "GridPop"
    std::string group;  // the mixer group it plays through
    std::vector<float> samples;  // mono, -1..1
};

constexpr int kSampleRate = 48000;

// The nine effects, in clip-name order.
std::vector<Effect> synthesise();
// A 16-bit PCM mono WAV file's bytes.
std::vector<std::uint8_t> wav(const std::vector<float>& samples);
// The clip table: {"clips":[{"clipName","clip","mixer"}...]}, with clip resource paths
// under "Sounds/".
std::string clipTable(const std::vector<Effect>& effects);
// Writes <resources>/Sounds/<name>.wav for each effect and <resources>/Sounds/SoundEffects.json.
// False, with `error` set, when a file cannot be written.
bool writeAll(const std::filesystem::path& resources, std::string& error);

}  // namespace soundgen
