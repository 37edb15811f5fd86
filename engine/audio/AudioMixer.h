// A mixer's exposed parameters: named values (gains in decibels, cut-off frequencies in
// hertz) that settings and music set and read back. The scene declares each parameter
// with its unit and default; values are clamped to the unit's range (gains -80..20 dB,
// -80 being silence, so a gain of minus infinity reads -80; frequencies 10..22000 Hz).
// Reads and writes are a short linear search over a handful of names, allocation-free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    enum class Unit { Decibels, Hertz, Plain };

    static constexpr float kMinDecibels = -80.f;
    static constexpr float kMaxDecibels = 20.f;
    static constexpr float kMinHertz = 10.f;
    static constexpr float kMaxHertz = 22000.f;

    explicit AudioMixer(std::string name = "Mixer") : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    // Declares (or re-declares) a parameter; it starts at its default.
    void expose(std::string_view parameter, Unit unit, float defaultValue);
    bool has(std::string_view parameter) const { return find(parameter) != nullptr; }

    // False, changing nothing, when the mixer exposes no such parameter.
    bool setFloat(std::string_view parameter, float value);
    bool getFloat(std::string_view parameter, float& value) const;
    // Back to the parameter's default; false for an unknown name.
    bool clearFloat(std::string_view parameter);

    // The linear gain of a decibel parameter: 0 at -80 dB, 1 at 0 dB; 1 for unknown names.
    float linearGain(std::string_view parameter) const;
    static float decibelsToLinear(float db);

private:
    struct Parameter {
        std::string name;
        Unit unit;
        float defaultValue;
        float value;
    };
    static float clampTo(Unit unit, float value);
    const Parameter* find(std::string_view parameter) const;
    Parameter* find(std::string_view parameter);

    std::string _name;
    std::vector<Parameter> _parameters;
};

}  // namespace engine
