/*
 * Creates one binding per setting and keeps them in a list. Making a binding already loads its
 * value, so the order of the calls is the load order; the list is then filled in a second order,
 * which Reset follows.
 */
#include "core/settings/PlayerPrefSaver.h"

#include <map>
#include <string>

#include "core/models/SettingsModel.h"

PlayerPrefSaver::PlayerPrefSaver(SettingsModel& s, EditorModel&, bool passthroughRecommended) {
    // Holds the bindings between the two orders. Each key made must also stand in the reset list:
    // one left out is destroyed with this map when the constructor ends and stops saving its
    // setting, and a listed key that was not made throws from at().
    std::map<std::string, std::unique_ptr<Playerpref>> made;
    auto b = [&](const char* key, BoolValue& v, bool d) { made[key] = std::make_unique<BoolPref>(key, v, d); };
    auto i = [&](const char* key, IntValue& v, int d) { made[key] = std::make_unique<IntPref>(key, v, d); };
    auto f = [&](const char* key, FloatValue& v, float d) { made[key] = std::make_unique<FloatPref>(key, v, d); };

    // Load order.
    b("floorGrid", s.showFloorGrid, false);
    b("restrictRotation", s.restrictRotation, false);
    b("nightMode", s.nightMode, false);
    b("advancedControls", s.advancedControls, false);
    b("hideRecenterPrompt", s.hideRecenterPrompt, false);
    b("controllerSmoothing", s.controllerSmoothing, false);
    b("solvedSpawn", s.solvedSpawn, true);
    f("masterVolume", s.masterVolume, 1.0f);
    f("sfxVolume", s.sfxVolume, 1.0f);
    f("musicVolume", s.musicVolume, 1.0f);
    // The key text, not the field name, finds the stored value. Changing a key makes existing
    // devices fall back to the default.
    b("continousMusicMode", s.continuousMusicMode, false);
    i("refreshRate", s.refreshRate, 90);
    i("colorTheme", s.colorTheme, static_cast<int>(ColorThemeType::light));
    b("restoreSession", s.restoreSessionOnStartup, false);
    b("reprojectControllers", s.reprojectControllers, true);
    // The recommendation counts only while the key is absent; a stored choice wins.
    b("passthrough", s.passthrough, passthroughRecommended);
    b("useVisibleHands", s.showVirtualHands, false);
    f("brightness", s.brightness, 0.5f);
    f("contrast", s.contrast, 0.4f);
    f("saturation", s.saturation, 0.5f);
    i("handStyle", s.handStyle, 1);
    b("handSmoothing4", s.handSmoothing, true);
    b("hideHandsWhenTrackingLost", s.hideHandsWhenTrackingLost, false);
    b("mrHandsVisible", s.handsVisible, false);
    b("mrAvatarVisible", s.avatarVisible, false);
    b("showFurniture", s.showFurniture, false);
    b("enableEditor0", s.enableEditor, false);
    // Made directly, as the three helpers cover only bool, int and float values.
    made["editHand"] = std::make_unique<HandPref>("editHand", s.editingHand, Hand::right);
    b("overRideLimits", s.overrideLimits, false);
    b("autoSelectPieceOnGrab", s.autoSelectPieceOnGrab, true);
    b("restrictPieceToGrid", s.restrictPieceToGrid, true);
    b("shareWithDev", s.shareWithDeveloper, true);

    // Reset order.
    for (const char* key :
         {"floorGrid", "restrictRotation", "nightMode", "advancedControls", "controllerSmoothing", "solvedSpawn",
          "masterVolume", "sfxVolume", "musicVolume", "continousMusicMode", "refreshRate", "colorTheme",
          "reprojectControllers", "passthrough", "useVisibleHands", "contrast", "brightness", "saturation",
          "enableEditor0", "hideRecenterPrompt", "restoreSession", "handSmoothing4", "hideHandsWhenTrackingLost",
          "handStyle", "mrHandsVisible", "mrAvatarVisible", "showFurniture", "editHand", "overRideLimits",
          "autoSelectPieceOnGrab", "restrictPieceToGrid", "shareWithDev"})
        _settings.push_back(std::move(made.at(key)));
}

// Observers see the settings return one at a time, in list order.
void PlayerPrefSaver::Reset() {
    for (const auto& pref : _settings) pref->Clear();
}
