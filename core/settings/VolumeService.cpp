/*
 * Carries a volume from command to mixer in two halves joined by the settings model.
 * RegisterActions and SetVolume only write the setting; its OnChanged event then runs the matching
 * Set method, which sends the value through Apply to the log, the mixer and analytics. A volume
 * changed elsewhere in the model thus takes the same path. Setup has to come first, since without
 * settings the other steps do nothing.
 */
#include "core/settings/VolumeService.h"

#include <cmath>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/models/SettingsModel.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/io/Invariant.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"

namespace {
void Track(const char* eventName, float value) {
    engine::Json properties = engine::Json::object();
    properties["value"] = value;
    Analytics::TrackEvent(eventName, properties);
}
}  // namespace

VolumeService::~VolumeService() {
    // Setup may never have run, and then there is no handler to remove.
    if (_registered) Dispatcher::Unregister(this, &VolumeService::RegisterActions);
}

float VolumeService::ToDecibels(float volume) {
    // Must come before the clamp: fmax returns its other argument for NaN, which would give the
    // minimum, -80 dB, instead of full volume.
    if (std::isnan(volume)) volume = 1.0f;
    // For example 0.5 stays and gives about -6 dB, 0 is raised to 0.0001 and gives -80 dB, and 2
    // is cut to 1 and gives 0 dB.
    float v = std::fmin(std::fmax(volume, MinVolume), 1.0f);
    return 20.0f * std::log10(v);
}

// Call it once, with settings that outlive this object: the pointer is kept, and a second call
// would subscribe again. The current volumes are applied directly because the subscriptions report
// later changes only.
void VolumeService::Setup(SettingsModel& settings) {
    _settings = &settings;
    SetMasterVolume();
    SetSfxVolume();
    SetMusicVolume();
    Dispatcher::Register(this, &VolumeService::RegisterActions);
    _registered = true;
    connections() += settings.masterVolume.OnChanged.subscribe([this] { SetMasterVolume(); });
    connections() += settings.sfxVolume.OnChanged.subscribe([this] { SetSfxVolume(); });
    connections() += settings.musicVolume.OnChanged.subscribe([this] { SetMusicVolume(); });
}

// Applies the volumes again if Setup came before the start; if it comes later, Setup applies them
// itself.
void VolumeService::onStarted() {
    if (!_settings) return;
    SetMasterVolume();
    SetSfxVolume();
    SetMusicVolume();
}

void VolumeService::RegisterActions(const ControllerAction& action) {
    // Despite its name this type serves all three volumes; the payload's target tells them apart.
    if (action.type != ControllerActionType::SET_MASTER_VOLUME) return;
    const auto& volume = action.As<SetMasterVolumeAction>();
    SetVolume(volume.value, volume.target);
}

void VolumeService::SetVolume(float volume, VolumeTarget target) {
    if (!_settings) return;
    switch (target) {
        case VolumeTarget::master: _settings->masterVolume.Set(volume, true); break;
        case VolumeTarget::music: _settings->musicVolume.Set(volume, true); break;
        case VolumeTarget::sfx: _settings->sfxVolume.Set(volume, true); break;
        default: break;
    }
}

void VolumeService::Apply(const FloatValue& value, std::string_view parameter, std::string_view logPrefix,
                          void (*track)(float)) {
    // The log and analytics get the stored value, the mixer the clamped decibels. Without a mixer
    // the other two still happen.
    float v = value.Get();
    float db = ToDecibels(v);
    engine::log::info(std::string(logPrefix) + engine::invariant::formatFloat(v) + ", or log " + engine::invariant::formatFloat(db));
    if (_mixer) _mixer->setFloat(parameter, db);
    track(v);
}

void VolumeService::SetMasterVolume() {
    if (_settings)
        Apply(_settings->masterVolume, "MasterVolume", "[VolumeService] Setting Master Volume to ",
              &TrackSetMasterVolumeAnalytics);
}

void VolumeService::SetSfxVolume() {
    if (_settings)
        Apply(_settings->sfxVolume, "SfxVolume", "[VolumeService] Setting Sfx Volume to ", &TrackSetSfxVolumeAnalytics);
}

void VolumeService::SetMusicVolume() {
    if (_settings)
        Apply(_settings->musicVolume, "MusicVolume", "[VolumeService] Setting Music Volume to ",
              &TrackSetMusicVolumeAnalytics);
}

void VolumeService::TrackSetMasterVolumeAnalytics(float value) { Track(AnalyticsEvents::setMasterVolume, value); }
void VolumeService::TrackSetSfxVolumeAnalytics(float value) { Track(AnalyticsEvents::setSfxVolume, value); }
void VolumeService::TrackSetMusicVolumeAnalytics(float value) { Track(AnalyticsEvents::setMusicVolume, value); }
