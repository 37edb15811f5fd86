// One packaged haptics record: per HapticType a profile (amplitude and frequency curves
// over normalised time, and a duration) and a clip for the headset's haptics channel, and
// whether the clips or the profiles play. Records are JSON under "Haptics/" made by the
// haptics generator; a missing or malformed one loads as null, with an error line.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/math/AnimationCurve.h"
#include "input/HapticType.h"
#include "platform/headset/ControllerVibration.h"

struct HapticProfile {
    engine::AnimationCurve amplitude;
    engine::AnimationCurve frequency;
    float duration = 1.0f;  // seconds
};

class HapticClips {
public:
    static constexpr std::string_view Folder = "Haptics/";

    bool useOVRHaptics = false;
    // The clips, converted for the haptics channel when the record is loaded (only when
    // useOVRHaptics is set: otherwise they are never played).
    std::array<platform::HapticsClip, 4> clips;
    std::array<HapticProfile, 4> profiles;

    // Every value other than hardTap, tapTap and fadeShort reads the tap entry.
    const platform::HapticsClip& GetClip(HapticType type) const { return clips[Index(type)]; }
    const HapticProfile& GetProfile(HapticType type) const { return profiles[Index(type)]; }

    // "Haptics/<name>.json"; null, logged, when it is missing or does not read.
    static std::unique_ptr<HapticClips> Load(std::string_view name);
    // The record from its JSON; null with `error` set when a field is missing or of the
    // wrong kind, or a clip to be played does not load.
    static std::unique_ptr<HapticClips> FromJson(const engine::Json& json, std::string& error);

    // The field names of each type's clip and profile, in HapticType order.
    static constexpr std::array<std::string_view, 4> ClipKeys{"tap", "hardTap", "tapTap", "fadeShort"};
    static constexpr std::array<std::string_view, 4> ProfileKeys{"tapProfile", "hardTapProfile", "tapTapProfile",
                                                                 "fadeShortProfile"};

private:
    static std::size_t Index(HapticType type) {
        const int i = static_cast<int>(type);
        return i >= 1 && i <= 3 ? static_cast<std::size_t>(i) : 0;
    }
};
