// Every user setting of the game as an observable value, one object for the whole run.
// The preference saver binds each stored setting to its key; services and views read the
// values and subscribe to their change events.
#pragma once

#include "core/base/ObservableValue.h"
#include "core/models/DebugModel.h"
#include "core/types/Hand.h"
#include "engine/core/Event.h"

class SettingsModel {
public:
    engine::Event<> OnEditingHandChanged;  // nothing raises it
    BoolValue showFloorGrid;
    BoolValue restrictRotation;
    BoolValue nightMode;
    BoolValue controllerSmoothing;
    BoolValue solvedSpawn;
    ColorThemeTypeValue colorTheme;
    BoolValue restoreSessionOnStartup;
    BoolValue advancedControls;
    BoolValue hideRecenterPrompt;
    IntValue refreshRate;
    BoolValue passthrough;
    BoolValue reprojectControllers;
    BoolValue showVirtualHands;
    FloatValue brightness;
    FloatValue contrast;
    FloatValue saturation;
    IntValue handStyle;
    FloatValue masterVolume;
    FloatValue sfxVolume;
    FloatValue musicVolume;
    BoolValue continuousMusicMode;
    BoolValue avatarVisible;
    BoolValue handsVisible;
    BoolValue showFurniture;
    BoolValue handSmoothing;
    BoolValue hideHandsWhenTrackingLost;
    DebugModel debugModel;
    BoolValue enableEditor;
    EnumValue<Hand> editingHand;
    BoolValue overrideLimits;
    BoolValue autoSelectPieceOnGrab;
    BoolValue restrictPieceToGrid;
    BoolValue shareWithDeveloper;

    SettingsModel() = default;
    SettingsModel(const SettingsModel&) = delete;
    SettingsModel& operator=(const SettingsModel&) = delete;
};
