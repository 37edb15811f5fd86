// Keeps the audio mixer's three gain parameters equal to the three volume settings and
// handles the volume command. A volume is clamped to 0.0001..1 before it becomes
// decibels (-80..0 dB), so a stored 0 or a damaged value never reaches the mixer as
// minus infinity, NaN or a boost.
#pragma once

#include <string_view>

#include "core/types/VolumeTarget.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioMixer;
}
class SettingsModel;
class ControllerAction;
class FloatValue;

class VolumeService : public engine::Behaviour {
public:
    static constexpr float MinVolume = 0.0001f;

    ~VolumeService() override;

    // Set in the scene.
    engine::AudioMixer* _mixer = nullptr;

    void Setup(SettingsModel& settings);
    void RegisterActions(const ControllerAction& action);
    void SetVolume(float volume, VolumeTarget target);
    void SetMasterVolume();
    void SetSfxVolume();
    void SetMusicVolume();

    static void TrackSetMasterVolumeAnalytics(float value);
    static void TrackSetSfxVolumeAnalytics(float value);
    static void TrackSetMusicVolumeAnalytics(float value);

    // 20 log10 of the volume clamped to its range; NaN counts as full volume.
    static float ToDecibels(float volume);

protected:
    void onStarted() override;

private:
    void Apply(const FloatValue& value, std::string_view parameter, std::string_view logPrefix, void (*track)(float));

    SettingsModel* _settings = nullptr;
    bool _registered = false;
};
