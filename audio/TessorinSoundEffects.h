// The clip table: for each effect name the clip it plays and the mixer group it plays
// through, read from a packaged JSON document ({"clips":[{"clipName","clip","mixer"}]}).
// A clip that is missing or does not decode is logged once, at load, and stays silent.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/facades/AudioClipName.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

struct ClipMixer {
    AudioClipName clipName = AudioClipName::HoverTap;
    std::shared_ptr<engine::AudioClip> clip;
    const engine::AudioMixerGroup* mixer = nullptr;
};

class TessorinSoundEffects {
public:
    // Where the game's table is packaged.
    static constexpr std::string_view ResourcePath = "Sounds/SoundEffects";

    std::vector<ClipMixer> clips;

    // The first entry with that name; null when there is none.
    const ClipMixer* GetClip(AudioClipName clipName) const;

    // Reads the table and its clips, finding each group by name in `mixer` (its master when
    // the name is unknown). A missing or unreadable table is logged and gives no entries;
    // entries with an unknown clip name, or a name already given, are logged and skipped.
    static TessorinSoundEffects Load(std::string_view path, const engine::AudioMixer& mixer);
};
