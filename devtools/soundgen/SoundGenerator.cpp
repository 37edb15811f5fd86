/*
 * Synthesises the game's short sound effects and writes them as WAV files with a JSON table naming
 * them. Each effect starts from a silent buffer; tones and noise bursts are added on top of one
 * another, and a last step sets the loudness and fades the end. The samples are then quantised to
 * 16 bits behind a hand-built header. Noise seeds and all other parameters are fixed, so nothing
 * varies by chance between runs.
 */
#include "devtools/soundgen/SoundGenerator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include <nlohmann/json.hpp>

namespace soundgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A reproducible noise source (a 32-bit linear congruential generator).
struct Noise {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits are used, as the low bits of such a generator repeat quickly. Dividing
        // by 2^23 and subtracting 1 gives values from -1 up to just below 1.
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

// The samples start at zero, which the generators rely on because they add to what is there.
std::vector<float> buffer(double seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate)); }
double at(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// A few milliseconds of fade-in keep the start from clicking.
double attack(double t, double seconds = 0.002) { return std::min(1.0, t / seconds); }

// A decaying sine whose frequency glides from f0 to f1, phase accumulated.
void glide(std::vector<float>& out, double f0, double f1, double decay, double gain) {
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i), u = t / at(out.size());
        // Summing the phase makes the pitch really end at f1. Computing sin(kTau * f(t) * t)
        // directly would overshoot: for 900 to 300 Hz the pitch would pass through zero and end at
        // -300.
        phase += kTau * (f0 + (f1 - f0) * u) / kSampleRate;
        out[i] += static_cast<float>(gain * attack(t) * std::exp(-t / decay) * std::sin(phase));
    }
}

// A bell-like tone starting at `start` seconds: fundamental and two partials.
void bell(std::vector<float>& out, double start, double hz, double decay, double gain) {
    for (std::size_t i = static_cast<std::size_t>(start * kSampleRate); i < out.size(); ++i) {
        const double t = at(i) - start;
        const double env = attack(t) * std::exp(-t / decay);
        // The partials are not whole multiples of the fundamental, which gives the metallic
        // colour. They also fade under `env`, so their rates add up: with a decay of 0.2 s the
        // first partial falls with 0.05 s and the second with about 0.029 s, leaving a purer tone.
        const double s = std::sin(kTau * hz * t) + 0.4 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t / (decay / 3)) +
                         0.2 * std::sin(kTau * hz * 5.4 * t) * std::exp(-t / (decay / 6));
        out[i] += static_cast<float>(gain * env * s);
    }
}

// A burst of low-passed noise: the body of a knock or a click.
void knock(std::vector<float>& out, std::uint32_t seed, double cutoff, double decay, double gain) {
    Noise noise{seed};
    // Coefficient of a one-pole low-pass filter. A higher cutoff makes `a` smaller, so `y` follows
    // the noise more closely and sounds brighter.
    const double a = std::exp(-kTau * cutoff / kSampleRate);
    double y = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i);
        // The two weights sum to 1, so the filtered value stays within the noise's range.
        y = (1 - a) * noise.next() + a * y;
        out[i] += static_cast<float>(gain * attack(t, 0.0005) * std::exp(-t / decay) * y);
    }
}

// Scales to a peak of `level` and fades the last 5 ms to silence.
void finish(std::vector<float>& out, double level) {
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const std::size_t fade = std::min<std::size_t>(out.size(), kSampleRate / 200);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A silent buffer gets gain 0 instead of a division by zero.
        double g = peak > 0 ? level / peak : 0;
        // The ramp runs from full gain at the first faded sample down to 1/fade at the last, so
        // the clip does not end on a jump.
        if (i + fade >= out.size()) g *= static_cast<double>(out.size() - i) / static_cast<double>(fade);
        out[i] = static_cast<float>(out[i] * g);
    }
}

Effect hoverTap() {
    auto s = buffer(0.05);
    glide(s, 2600, 2400, 0.008, 1);
    finish(s, 0.5);
    return {"HoverTap", "Sfx", s};
}

Effect locked() {
    auto s = buffer(0.3);
    glide(s, 330, 300, 0.05, 1);
    // The second tone enters at 0.1 s over the tail of the first. `j` restarts its clock, so its
    // fade-in and both sines begin at zero.
    for (std::size_t i = static_cast<std::size_t>(0.1 * kSampleRate), j = 0; i < s.size(); ++i, ++j) {
        const double t = at(j);
        s[i] += static_cast<float>(attack(t) * std::exp(-t / 0.06) *
                                   (std::sin(kTau * 220 * t) + 0.3 * std::sin(kTau * 660 * t)));
    }
    finish(s, 0.7);
    return {"Locked", "Sfx", s};
}

Effect snapOnGrid() {
    auto s = buffer(0.15);
    // Since finish rescales the sum, gains matter only relative to each other within an effect:
    // here 1.5 for the knock against 0.8 for the tone.
    knock(s, 11, 4000, 0.004, 1.5);
    glide(s, 760, 700, 0.03, 0.8);
    finish(s, 0.8);
    return {"SnapOnGrid", "Sfx", s};
}

Effect gridPop() {
    auto s = buffer(0.12);
    glide(s, 900, 300, 0.03, 1);
    finish(s, 0.7);
    return {"GridPop", "Sfx", s};
}

Effect collision() {
    auto s = buffer(0.12);
    knock(s, 23, 1500, 0.015, 1.5);
    glide(s, 190, 170, 0.025, 0.6);
    finish(s, 0.8);
    return {"Collision", "Sfx", s};
}

Effect outOfGridPing() {
    auto s = buffer(0.5);
    bell(s, 0, 1760, 0.15, 1);
    finish(s, 0.5);
    return {"OutOfGridPing", "Sfx", s};
}

Effect unLock() {
    auto s = buffer(0.7);
    bell(s, 0.0, 1046.5, 0.2, 1);   // C6
    // Starts 0.1 s after the previous note, whose tail rings on beneath it.
    bell(s, 0.1, 1318.5, 0.2, 1);   // E6
    bell(s, 0.2, 1568.0, 0.25, 1);  // G6
    finish(s, 0.6);
    return {"UnLock", "Sfx", s};
}

Effect grabPiece() {
    auto s = buffer(0.1);
    // The pitch rises here, while the other glides fall.
    glide(s, 500, 800, 0.03, 1);
    knock(s, 37, 3000, 0.003, 0.5);
    finish(s, 0.6);
    return {"GrabPiece", "Sfx", s};
}

Effect clickTap() {
    auto s = buffer(0.06);
    glide(s, 1600, 1500, 0.012, 1);
    glide(s, 3200, 3000, 0.006, 0.5);
    finish(s, 0.6);
    return {"ClickTap", "Sfx", s};
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    // WAV numbers are little-endian, and writing byte by byte keeps that on any host: 0x1234
    // becomes 34 12.
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
void putText(std::vector<std::uint8_t>& out, const char* text) {
    // Chunk names are exactly four characters, so `text` must hold at least four; the terminator
    // is not written.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

}  // namespace

std::vector<Effect> synthesise() {
    // This order is also the order of the clip table.
    return {hoverTap(), locked(), snapOnGrid(), gridPop(), collision(), outOfGridPing(), unLock(), grabPiece(), clickTap()};
}

std::vector<std::uint8_t> wav(const std::vector<float>& samples) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + bytes);
    putText(out, "RIFF");
    // The RIFF size leaves out its own 8-byte prefix, so it is 44 - 8 = 36 plus the data. 100
    // samples give 200 data bytes, a size field of 236 and a file of 244 bytes.
    put32(out, 36 + bytes);
    putText(out, "WAVE");
    putText(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    // Bytes per second: one channel of two-byte samples. The next two fields are bytes per frame
    // and bits per sample.
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    putText(out, "data");
    put32(out, bytes);
    for (float v : samples) {
        // Without the clamp, a sample beyond full scale would wrap to the opposite sign in the
        // 16-bit cast. Scaling by 32767 maps -1 and 1 to -32767 and 32767, which both fit.
        const long q = std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return out;
}

std::string clipTable(const std::vector<Effect>& effects) {
    nlohmann::ordered_json clips = nlohmann::ordered_json::array();
    for (const Effect& e : effects)
        clips.push_back({{"clipName", e.name}, {"clip", "Sounds/" + e.name}, {"mixer", e.group}});
    return nlohmann::ordered_json{{"clips", clips}}.dump(2) + "\n";
}

bool writeAll(const std::filesystem::path& resources, std::string& error) {
    const std::filesystem::path folder = resources / "Sounds";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::vector<Effect> effects = synthesise();
    auto write = [&](const std::filesystem::path& file, const char* data, std::size_t size) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        // A stream that failed to open stays failed through the write, so this one test covers
        // both.
        if (!out) error = "cannot write " + file.string();
        return static_cast<bool>(out);
    };
    for (const Effect& e : effects) {
        const auto bytes = wav(e.samples);
        if (!write(folder / (e.name + ".wav"), reinterpret_cast<const char*>(bytes.data()), bytes.size())) return false;
    }
    // Written last, so a run that fails on a sound leaves the table as it was.
    const std::string table = clipTable(effects);
    return write(folder / "SoundEffects.json", table.data(), table.size());
}

}  // namespace soundgen
