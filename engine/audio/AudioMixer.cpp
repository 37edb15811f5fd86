#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixer::clampTo(Unit unit, float value) {
    switch (unit) {
        case Unit::Decibels:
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
    if (db <= kMinDecibels) return 0.f;
    return std::pow(10.f, db / 20.f);
}

float AudioMixer::linearGain(std::string_view parameter) const {
    const Parameter* p = find(parameter);
    if (!p || p->unit != Unit::Decibels) return 1.f;
    return decibelsToLinear(p->value);
}

}  // namespace engine
