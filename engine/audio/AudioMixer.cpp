/*
 * Keeps a mixer's parameters and its tree of output groups, and turns parameters into the gains
 * and cut-offs of those groups. Groups store only parameter names, which are looked up each time a
 * gain or cut-off is asked for, so a later setFloat() or expose() takes effect on the next query.
 * Values are clamped when written, and readers rely on that.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The master group is created first, so _groups is never empty and its front is always the master.
AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) { addGroup("Master"); }

AudioMixerGroup& AudioMixer::addGroup(std::string_view name, const AudioMixerGroup* parent,
                                      std::string_view volumeParameter, std::string_view lowpassParameter) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->_name = std::string(name);
    // The very first group gets no parent whatever was passed; later ones fall back to the master.
    g->_parent = _groups.empty() ? nullptr : (parent ? parent : _groups.front().get());
    g->_index = static_cast<int>(_groups.size());
    g->_volumeParameter = std::string(volumeParameter);
    g->_lowpassParameter = std::string(lowpassParameter);
    _groups.push_back(std::move(g));
    // The reference survives later additions: a growing vector moves the unique_ptrs, not the
    // groups they own.
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::findGroup(std::string_view name) const {
    for (const auto& g : _groups)
        if (g->name() == name) return g.get();
    return nullptr;
}

float AudioMixer::groupGain(const AudioMixerGroup& group) const {
    return group.volumeParameter().empty() ? 1.f : linearGain(group.volumeParameter());
}

float AudioMixer::groupCutoff(const AudioMixerGroup& group) const {
    float hz = 0.f;
    // Zero can stand for "no filter" because hertz values are clamped to 10 or more.
    if (group.lowpassParameter().empty() || !getFloat(group.lowpassParameter(), hz)) return 0.f;
    return hz;
}

float AudioMixer::clampTo(Unit unit, float value) {
    switch (unit) {
        case Unit::Decibels:
            // std::clamp would let NaN through, so it is caught first: a gain becomes silence, a
            // cut-off the top of its range.
            if (std::isnan(value)) return kMinDecibels;
            return std::clamp(value, kMinDecibels, kMaxDecibels);
        case Unit::Hertz:
            if (std::isnan(value)) return kMaxHertz;
            return std::clamp(value, kMinHertz, kMaxHertz);
        case Unit::Plain: break;
    }
    return value;
}

void AudioMixer::expose(std::string_view parameter, Unit unit, float defaultValue) {
    const float v = clampTo(unit, defaultValue);
    if (Parameter* p = find(parameter)) {
        *p = Parameter{p->name, unit, v, v};
        // Declaring a name again replaces its unit and default and discards any value set before.
        return;
    }
    _parameters.push_back(Parameter{std::string(parameter), unit, v, v});
}

const AudioMixer::Parameter* AudioMixer::find(std::string_view parameter) const {
    for (const Parameter& p : _parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

AudioMixer::Parameter* AudioMixer::find(std::string_view parameter) {
    return const_cast<Parameter*>(static_cast<const AudioMixer*>(this)->find(parameter));
}

bool AudioMixer::setFloat(std::string_view parameter, float value) {
    Parameter* p = find(parameter);
    if (!p) return false;
    p->value = clampTo(p->unit, value);
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& value) const {
    const Parameter* p = find(parameter);
    if (!p) return false;
    value = p->value;
    return true;
}

bool AudioMixer::clearFloat(std::string_view parameter) {
    Parameter* p = find(parameter);
    if (!p) return false;
    p->value = p->defaultValue;
    return true;
}

float AudioMixer::decibelsToLinear(float db) {
    // The bottom of the range is made exactly 0, where the formula would give 0.0001. Above it,
    // -20 dB gives 0.1 and 20 dB gives 10.
    if (db <= kMinDecibels) return 0.f;
    return std::pow(10.f, db / 20.f);
}

float AudioMixer::linearGain(std::string_view parameter) const {
    const Parameter* p = find(parameter);
    // A parameter of another unit counts as unity gain too, so 440 hertz is never read as
    // decibels.
    if (!p || p->unit != Unit::Decibels) return 1.f;
    return decibelsToLinear(p->value);
}

}  // namespace engine
