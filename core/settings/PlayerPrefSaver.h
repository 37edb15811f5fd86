// Binds every stored setting of the settings model to its preference key: loads them all
// when made, in a fixed order, and from then on writes each key whenever its value
// changes. Lives for the whole run; settings are per device and shared by all slots.
#pragma once

#include <memory>
#include <vector>

#include "core/settings/Playerpref.h"

class SettingsModel;
class EditorModel;

class PlayerPrefSaver {
public:
    // `passthroughRecommended` is the headset SDK's answer whether passthrough is the
    // recommended background: the default of the passthrough setting.
    PlayerPrefSaver(SettingsModel& settings, EditorModel& editorModel, bool passthroughRecommended = false);

    // Every stored setting back to its default, key by key.
    void Reset();

    const std::vector<std::unique_ptr<Playerpref>>& settings() const { return _settings; }

private:
    std::vector<std::unique_ptr<Playerpref>> _settings;
};
