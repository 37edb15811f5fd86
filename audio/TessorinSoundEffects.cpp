/*
 * Turns the packaged JSON table into a list of entries and finds them again by linear search. Load
 * calls GetClip on the half-built list to detect a repeated name, so the first entry of a name
 * wins.
 */
#include "audio/TessorinSoundEffects.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

// The pointer leads into clips and is invalid once that vector grows or is destroyed.
const ClipMixer* TessorinSoundEffects::GetClip(AudioClipName clipName) const {
    for (const ClipMixer& c : clips)
        if (c.clipName == clipName) return &c;
    return nullptr;
}

TessorinSoundEffects TessorinSoundEffects::Load(std::string_view path, const engine::AudioMixer& mixer) {
    TessorinSoundEffects table;
    const auto text = engine::Resources::loadText(path);
    // The false turns parse exceptions off: malformed text gives a discarded value, which is no
    // object and so fails the check below.
    const engine::Json json = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    if (!json.is_object() || !json.contains("clips") || !json["clips"].is_array()) {
        engine::log::error("[TessorinSoundEffects] No clip table at " + std::string(path));
        return table;
    }
    for (const engine::Json& entry : json["clips"]) {
        const std::string name = entry.is_object() ? entry.value("clipName", "") : "";
        AudioClipName clipName;
        // The name must be converted first, since that fills the clipName GetClip looks up.
        if (!AudioClipNameFromString(name, clipName) || table.GetClip(clipName)) {
            engine::log::error("[TessorinSoundEffects] Skipped entry \"" + name + "\" in " + std::string(path));
            continue;
        }
        ClipMixer c;
        c.clipName = clipName;
        c.clip = engine::AudioClip::load(entry.value("clip", ""));
        const engine::AudioMixerGroup* group = mixer.findGroup(entry.value("mixer", ""));
        c.mixer = group ? group : &mixer.group(0);
        table.clips.push_back(std::move(c));
    }
    return table;
}
