// Turns the general settings commands into setting changes (the preference binding then
// stores them) and reports most of them to analytics, as a rule before the change.
// Registers its handler when made and unregisters when it goes.
#pragma once

class State;
class ControllerAction;

class SettingsService {
public:
    explicit SettingsService(State& state);
    ~SettingsService();
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

    void RegisterActions(const ControllerAction& controllerAction);

    static void TrackGridAnalytics(bool value);
    static void TrackNightModeAnalytics(bool value);
    static void TrackSolvedSpawnAnalytics(bool value);
    static void TrackAdvancedControlsAnalytics(bool value);
    static void TrackSetEditorAccess(bool value);
    static void TrackDisableRecenter(bool value);
    static void TrackMusicModeAnalytics(bool value);
    static void TrackSmoothingAnalytics(bool value);
    static void TrackHideHandsAnalytics(bool value);
    static void TrackRRAnalytics(int value);
    static void TrackPassthroughAnalytics(bool value);
    static void TrackReprojectControllers(bool value);
    static void TrackUseVirtualhands(bool value);
    static void TrackHandStyle(int value);
    static void TrackPersistance(bool value);
    static void TrackFurniture(bool value);

private:
    State& _state;
};
