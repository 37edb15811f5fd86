/*
 * Carries out settings commands one at a time: RegisterActions picks a case by the action's type,
 * reads the new value from the matching payload, in most cases hands it to analytics, and sets it
 * on the settings model inside the shared State. The class's own Track methods differ only in
 * event name and value type, and all end in the one Track template, which builds the event's JSON.
 * The service holds no setting itself, just a reference to State, so State must outlive it.
 */
#include "core/settings/SettingsService.h"

#include <algorithm>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"

namespace {
// A template so that a bool or an int reaches the JSON in its own type. Both kinds of event then
// have the same shape, one object with the key "value": a refresh rate of 90 goes out as value 90.
template <class T>
void Track(const char* eventName, T value) {
    engine::Json properties = engine::Json::object();
    properties["value"] = value;
    Analytics::TrackEvent(eventName, properties);
}
}  // namespace

// Commands can arrive as soon as Register has run, so _state is bound before it, in the
// initialiser list.
SettingsService::SettingsService(State& state) : _state(state) {
    Dispatcher::Register(this, &SettingsService::RegisterActions);
}

// Names the same object and method pair as the constructor did, so that the dispatcher holds no
// pointer to this object after it is gone.
SettingsService::~SettingsService() { Dispatcher::Unregister(this, &SettingsService::RegisterActions); }

// The payload type given to As has to be the one that belongs to the case label; keep the two in
// step when adding a case. Nothing here compares the new value with the current one, so a command
// that repeats a setting is still reported and passed to Set.
void SettingsService::RegisterActions(const ControllerAction& action) {
    SettingsModel& s = _state.settings;
    using T = ControllerActionType;
    switch (action.type) {
        case T::SET_FLOOR_GRID: {
            // Read once into a local, so analytics and the setting get the same value.
            bool v = action.As<SetFloorGridAction>().enabled;
            TrackGridAnalytics(v);
            s.showFloorGrid.Set(v, true);
            break;
        }
        case T::SET_NIGHT_MODE: {
            bool v = action.As<SetNightModeAction>().enabled;
            TrackNightModeAnalytics(v);
            s.nightMode.Set(v, true);
            break;
        }
        // The theme is an enumeration in the command but an int in the settings, hence the cast.
        // This change is not reported to analytics.
        case T::SET_COLOR_THEME:
            s.colorTheme.Set(static_cast<int>(action.As<SetColorThemeAction>().theme), true);
            break;
        case T::SET_SOLVED_SPAWN: {
            bool v = action.As<SetSolvedSpawnAction>().enabled;
            TrackSolvedSpawnAnalytics(v);
            s.solvedSpawn.Set(v, true);
            break;
        }
        case T::SET_ADVANCED_CONTROLS: {
            bool v = action.As<SetAdvancedControlsAction>().enabled;
            TrackAdvancedControlsAnalytics(v);
            s.advancedControls.Set(v, true);
            break;
        }
        case T::SET_EDITOR_ACCESS: {
            bool v = action.As<SetEditorAccessAction>().enabled;
            TrackSetEditorAccess(v);
            s.enableEditor.Set(v, true);
            break;
        }
        case T::HIDE_REPOSITION_PROMPT: {
            // True means the prompt is hidden, and the event is about disabling, so the value goes
            // to both without being inverted.
            bool v = action.As<HideRepositionPromptAction>().hidden;
            TrackDisableRecenter(v);
            s.hideRecenterPrompt.Set(v, true);
            break;
        }
        // Brightness, contrast and saturation go straight to the model: no event is sent, and the
        // value is passed on as it came, with no range applied here.
        case T::SET_BRIGHTNESS: s.brightness.Set(action.As<SetBrightnessAction>().value, true); break;
        case T::SET_CONTRAST: s.contrast.Set(action.As<SetContrastAction>().value, true); break;
        case T::SET_SATURATION: s.saturation.Set(action.As<SetSaturationAction>().value, true); break;
        case T::SET_CONTINOUS_MUSIC_MODE: {
            bool v = action.As<SetContinousMusicModeAction>().enabled;
            TrackMusicModeAnalytics(v);
            s.continuousMusicMode.Set(v, true);
            break;
        }
        case T::SET_HAND_SMOOTHING: {
            bool v = action.As<SetHandSmoothingAction>().enabled;
            TrackSmoothingAnalytics(v);
            s.handSmoothing.Set(v, true);
            break;
        }
        case T::SET_HIDE_HANDS: {
            bool v = action.As<SetHideHandsWhenTrackingLostAction>().enabled;
            TrackHideHandsAnalytics(v);
            s.hideHandsWhenTrackingLost.Set(v, true);
            break;
        }
        case T::SET_REFRESH_RATE: {
            // Taken as given: the rate is not checked here against what the display supports.
            int v = action.As<SetRefreshRateAction>().hz;
            TrackRRAnalytics(v);
            s.refreshRate.Set(v, true);
            break;
        }
        case T::SET_PASSTHROUGH: {
            bool v = action.As<SetPassthroughAction>().enabled;
            TrackPassthroughAnalytics(v);
            s.passthrough.Set(v, true);
            break;
        }
        case T::SET_REPROJECT_CONTROLLERS: {
            bool v = action.As<SetReprojectControllersAction>().enabled;
            // Here the setting changes before the event is sent, the other way round from the
            // other tracked cases.
            s.reprojectControllers.Set(v, true);
            TrackReprojectControllers(v);
            break;
        }
        case T::SET_USE_VIRTUAL_HANDS: {
            bool v = action.As<SetUseVirtualHandsAction>().enabled;
            TrackUseVirtualhands(v);
            s.showVirtualHands.Set(v, true);
            break;
        }
        case T::SET_HAND_STYLE: {
            // Limits the index to the three values 0 to 2 before both uses, so analytics reports
            // the style that is stored: 5 becomes 2 and -1 becomes 0.
            int v = std::clamp(action.As<SetHandStyleAction>().index, 0, 2);
            TrackHandStyle(v);
            s.handStyle.Set(v, true);
            break;
        }
        case T::SET_RESTORE_SESSION: {
            bool v = action.As<SetRestoreSessionAction>().enabled;
            TrackPersistance(v);
            s.restoreSessionOnStartup.Set(v, true);
            break;
        }
        case T::SHOW_FURNITURE: {
            bool v = action.As<ShowFurnitureAction>().show;
            TrackFurniture(v);
            s.showFurniture.Set(v, true);
            break;
        }
        // Other command types also come through this handler, such as the volume command that
        // VolumeService takes, and are ignored.
        default:
            break;
    }
}

// These wrappers tie each setting to its event name and are static, so code without a service at
// hand can report too.
void SettingsService::TrackGridAnalytics(bool value) { Track(AnalyticsEvents::setGrid, value); }
void SettingsService::TrackNightModeAnalytics(bool value) { Track(AnalyticsEvents::setDarkMode, value); }
void SettingsService::TrackSolvedSpawnAnalytics(bool value) { Track(AnalyticsEvents::setSolvedSpawn, value); }
void SettingsService::TrackAdvancedControlsAnalytics(bool value) { Track(AnalyticsEvents::setAdvancedControls, value); }
void SettingsService::TrackSetEditorAccess(bool value) { Track(AnalyticsEvents::setEditorVisibility, value); }
void SettingsService::TrackDisableRecenter(bool value) { Track(AnalyticsEvents::disabledRecenter, value); }
void SettingsService::TrackMusicModeAnalytics(bool value) { Track(AnalyticsEvents::setMusicMode, value); }
void SettingsService::TrackSmoothingAnalytics(bool value) { Track(AnalyticsEvents::setHandSmoothing, value); }
void SettingsService::TrackHideHandsAnalytics(bool value) { Track(AnalyticsEvents::setHideHandsWhenTrackingLost, value); }
void SettingsService::TrackRRAnalytics(int value) { Track(AnalyticsEvents::setRefreshRate, value); }
void SettingsService::TrackPassthroughAnalytics(bool value) { Track(AnalyticsEvents::setPassthrough, value); }
void SettingsService::TrackReprojectControllers(bool value) { Track(AnalyticsEvents::setReprojectController, value); }
void SettingsService::TrackUseVirtualhands(bool value) { Track(AnalyticsEvents::setUseVirtualHands, value); }
void SettingsService::TrackHandStyle(int value) { Track(AnalyticsEvents::setHandStyle, value); }
void SettingsService::TrackPersistance(bool value) { Track(AnalyticsEvents::enabledPersistence, value); }
void SettingsService::TrackFurniture(bool value) { Track(AnalyticsEvents::enabledFurniture, value); }
