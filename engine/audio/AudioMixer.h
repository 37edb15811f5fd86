// A mixer's exposed parameters: named values (gains in decibels, cut-off frequencies in
// hertz) that settings and music set and read back. The scene declares each parameter
// with its unit and default; values are clamped to the unit's range (gains -80..20 dB,
// -80 being silence, so a gain of minus infinity reads -80; frequencies 10..22000 Hz).
// Reads and writes are a short linear search over a handful of names, allocation-free.
// The mixer is also a graph of output groups: every group but "Master" sums into a parent,
// and a group may take its gain from a decibel parameter and a low-pass cut-off from a
// hertz parameter. The world's Audio mixes sources into groups along that graph.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One output group of a mixer: where sources and samplers send their sound. Owned by its
// mixer; a pointer to it stays valid as long as the mixer lives.
class AudioMixerGroup {
public:
    const std::string& name() const { return _name; }
    // Null for the mixer's master group.
    const AudioMixerGroup* parent() const { return _parent; }
    // Position in the mixer's group list; a parent always comes before its children.
    int index() const { return _index; }
    // Names of the decibel gain and the hertz low-pass parameters; empty for none.
    const std::string& volumeParameter() const { return _volumeParameter; }
    const std::string& lowpassParameter() const { return _lowpassParameter; }

private:
    friend class AudioMixer;
    std::string _name;
    const AudioMixerGroup* _parent = nullptr;
    int _index = 0;
    std::string _volumeParameter;
    std::string _lowpassParameter;
};

class AudioMixer {
public:
    enum class Unit { Decibels, Hertz, Plain };

    static constexpr float kMinDecibels = -80.f;
    static constexpr float kMaxDecibels = 20.f;
    static constexpr float kMinHertz = 10.f;
    static constexpr float kMaxHertz = 22000.f;

    // A mixer with its "Master" group.
    explicit AudioMixer(std::string name = "Mixer");

    const std::string& name() const { return _name; }

    // A new group summing into `parent` (the master group when null). Its gain follows the
    // decibel parameter `volumeParameter` and, when `lowpassParameter` is given, a low-pass
    // filter follows that hertz parameter; either may be empty.
    AudioMixerGroup& addGroup(std::string_view name, const AudioMixerGroup* parent = nullptr,
                              std::string_view volumeParameter = {}, std::string_view lowpassParameter = {});
    AudioMixerGroup& master() { return *_groups.front(); }
    // Gives a group (the master group, say) its decibel gain parameter afterwards.
    void setVolumeParameter(AudioMixerGroup& group, std::string_view volumeParameter) {
        group._volumeParameter = std::string(volumeParameter);
    }
    // The first group of that name; null when there is none.
    AudioMixerGroup* findGroup(std::string_view name) const;
    std::size_t groupCount() const { return _groups.size(); }
    const AudioMixerGroup& group(std::size_t index) const { return *_groups[index]; }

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
    // A group's own gain (1 without a volume parameter) and low-pass cut-off (0 for none).
    float groupGain(const AudioMixerGroup& group) const;
    float groupCutoff(const AudioMixerGroup& group) const;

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
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
};

}  // namespace engine
