/*
 * Turns a packaged JSON record into curves, durations and clips, all or nothing. Load reads and
 * parses the text, and FromJson checks the fields and fills the record through the two readers.
 * The readers only report failure; FromJson adds the key at fault and Load logs it with the path.
 */
#include "input/HapticClips.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {

bool ReadCurve(const engine::Json& json, engine::AnimationCurve& curve) {
    if (!json.is_array()) return false;
    std::vector<engine::Keyframe> keys;
    for (const engine::Json& k : json) {
        if (!k.is_object()) return false;
        engine::Keyframe key;
        // Pairing each name with its member lets the four fields share one check; a key that lacks
        // any of them fails the whole curve.
        for (auto [name, field] : {std::pair{"time", &key.time}, std::pair{"value", &key.value},
                                   std::pair{"inTangent", &key.inTangent}, std::pair{"outTangent", &key.outTangent}}) {
            const auto it = k.find(name);
            if (it == k.end() || !it->is_number()) return false;
            *field = it->get<float>();
        }
        keys.push_back(key);
    }
    if (keys.empty()) return false;
    // Written only once all keys have been read, so a failure leaves the caller's curve as it was.
    curve = engine::AnimationCurve(std::move(keys));
    return true;
}

bool ReadProfile(const engine::Json& json, HapticProfile& profile) {
    if (!json.is_object()) return false;
    // A missing field becomes a null value here, which is not an array, so it fails in the same
    // way as one of the wrong type.
    if (!ReadCurve(json.value("amplitude", engine::Json()), profile.amplitude)) return false;
    if (!ReadCurve(json.value("frequency", engine::Json()), profile.frequency)) return false;
    const engine::Json duration = json.value("duration", engine::Json(1.0f));
    // Zero is refused because playback divides elapsed time by the duration. The test is made on
    // the float: 1e-60 is positive in the JSON but becomes 0 as a float, and is refused too.
    if (!duration.is_number() || !(duration.get<float>() > 0.0f)) return false;
    profile.duration = duration.get<float>();
    return true;
}

}  // namespace

std::unique_ptr<HapticClips> HapticClips::FromJson(const engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "not an object";
        return nullptr;
    }
    auto clips = std::make_unique<HapticClips>();
    const engine::Json use = json.value("useOVRHaptics", engine::Json());
    if (!use.is_boolean()) {
        error = "no useOVRHaptics";
        return nullptr;
    }
    clips->useOVRHaptics = use.get<bool>();
    for (std::size_t i = 0; i < 4; ++i) {
        // One index serves both key tables and both arrays, and it equals the HapticType value: 2
        // reads "tapTapProfile" and "tapTap". A change to the order of one must be made in all.
        const std::string profileKey(ProfileKeys[i]), clipKey(ClipKeys[i]);
        if (!ReadProfile(json.value(profileKey, engine::Json()), clips->profiles[i])) {
            error = "bad " + profileKey;
            return nullptr;
        }
        const engine::Json clip = json.value(clipKey, engine::Json());
        // Checked before the flag below, so a record must name its clips even when only its
        // profiles play.
        if (!clip.is_string()) {
            error = "no " + clipKey;
            return nullptr;
        }
        if (!clips->useOVRHaptics) continue;
        const auto audio = engine::AudioClip::load(clip.get<std::string>());
        // Only the first channel is converted, so there has to be at least one.
        if (!audio || audio->channels() < 1) {
            error = "clip " + clip.get<std::string>() + " does not load";
            return nullptr;
        }
        clips->clips[i] = platform::HapticsClip::fromAudioChannel(audio->firstChannel(), audio->frequency());
    }
    return clips;
}

std::unique_ptr<HapticClips> HapticClips::Load(std::string_view name) {
    const std::string path = std::string(Folder) + std::string(name) + ".json";
    const std::optional<std::string> text = engine::Resources::loadText(path);
    if (!text) {
        engine::log::error("[HapticClips] No haptics record " + path);
        return nullptr;
    }
    // With exceptions turned off, bad text yields a discarded value instead of a throw. The preset
    // message below then stands, since FromJson is not called to replace it.
    const engine::Json json = engine::Json::parse(*text, nullptr, false);
    std::string error = "not JSON";
    std::unique_ptr<HapticClips> clips = json.is_discarded() ? nullptr : FromJson(json, error);
    if (!clips) engine::log::error("[HapticClips] Haptics record " + path + " does not read: " + error);
    return clips;
}
