// Settings in the preference store: what the first start writes, how each kind is stored,
// that a change survives a restart, and what a reset leaves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/models/EditorModel.h"
#include "core/models/SettingsModel.h"
#include "core/settings/PlayerPrefSaver.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Prefs.h"

using engine::Prefs;

namespace {

// Compares two views of the settings: the raw keys in Prefs and the values in the two models that
// PlayerPrefSaver ties to them. Tests open a temporary folder first and then build Settings, whose
// saver loads stored values and writes defaults while it is constructed. Values that must be found
// at load are therefore put into Prefs before Settings exists. The names in this list have to
// match the stored keys exactly, because StoredKeys looks for these and no others.
const char* const AllKeys[] = {
    "floorGrid", "restrictRotation", "nightMode", "advancedControls", "hideRecenterPrompt", "controllerSmoothing",
    "solvedSpawn", "masterVolume", "sfxVolume", "musicVolume", "continousMusicMode", "refreshRate", "colorTheme",
    "restoreSession", "reprojectControllers", "passthrough", "useVisibleHands", "brightness", "contrast", "saturation",
    "handStyle", "handSmoothing4", "hideHandsWhenTrackingLost", "mrHandsVisible", "mrAvatarVisible", "showFurniture",
    "enableEditor0", "editHand", "overRideLimits", "autoSelectPieceOnGrab", "restrictPieceToGrid", "shareWithDev"};

// Asks for one key at a time, so a stored key that is absent from AllKeys goes unnoticed; a new
// setting needs its key added there.
std::set<std::string> StoredKeys() {
    std::set<std::string> keys;
    for (const char* key : AllKeys)
        if (Prefs::hasKey(key)) keys.insert(key);
    return keys;
}

// The saver comes last because it is built from the two models and must be destroyed before them.
struct Settings {
    SettingsModel model;
    EditorModel editor;
    PlayerPrefSaver saver{model, editor};
};

TEST(PlayerPrefSaver, FirstStartWritesOnlyTheDefaultsThatDiffer) {
    engine::TempPersistentData folder;
    Settings s;
    EXPECT_EQ(StoredKeys(), (std::set<std::string>{"masterVolume", "sfxVolume", "musicVolume", "brightness", "contrast",
                                                   "saturation", "refreshRate", "handStyle", "editHand"}));
    // Counts registered settings, not stored ones: 32 are known, the length of AllKeys, though
    // only nine keys were written.
    EXPECT_EQ(s.saver.settings().size(), 32u);
    EXPECT_EQ(Prefs::getString("editHand"), "right");
    EXPECT_EQ(Prefs::getInt("refreshRate"), 90);
    EXPECT_FLOAT_EQ(Prefs::getFloat("contrast"), 0.4f);
    // These six are true in the models while none of their keys is in the stored set above, so a
    // missing key does not mean false.
    for (BoolValue* v : {&s.model.solvedSpawn, &s.model.reprojectControllers, &s.model.handSmoothing,
                         &s.model.autoSelectPieceOnGrab, &s.model.restrictPieceToGrid, &s.model.shareWithDeveloper})
        EXPECT_TRUE(v->Get());
    EXPECT_FALSE(s.model.passthrough.Get());
    EXPECT_EQ(s.model.editingHand.Get(), Hand::right);
}

TEST(PlayerPrefSaver, EachKindIsStoredInItsForm) {
    engine::TempPersistentData folder;
    Settings s;
    s.model.nightMode.Set(true, true);
    EXPECT_EQ(Prefs::getInt("nightMode"), 1);
    // Returning to false keeps the key with a 0 in it, whereas Reset removes the key.
    s.model.nightMode.Set(false, true);
    EXPECT_TRUE(Prefs::hasKey("nightMode"));
    EXPECT_EQ(Prefs::getInt("nightMode"), 0);

    int fired = 0;
    s.model.masterVolume.OnChanged.subscribe([&] { ++fired; });
    // With the key gone, its return below proves that Set wrote it again.
    Prefs::deleteKey("masterVolume");
    s.model.masterVolume.Set(1.0f, true);  // the value it holds: still written and announced
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(Prefs::hasKey("masterVolume"));

    s.model.colorTheme.Set(static_cast<int>(ColorThemeType::passThrough), true);
    EXPECT_EQ(Prefs::getInt("colorTheme"), 2);
    // Two integer settings are changed in turn and both are read back, so a write under the wrong
    // key would show: handStyle goes from 1 to 0 while colorTheme stays 2.
    EXPECT_EQ(Prefs::getInt("handStyle"), 1);
    s.model.handStyle.Set(0, true);
    EXPECT_EQ(Prefs::getInt("handStyle"), 0);
    EXPECT_EQ(Prefs::getInt("colorTheme"), 2);
    s.model.editingHand.Set(Hand::left, true);
    EXPECT_EQ(Prefs::getString("editHand"), "left");
}

TEST(PlayerPrefSaver, ChangedSettingsSurviveARestartOfTheStore) {
    engine::TempPersistentData folder;
    {
        // This block ends the first models and saver before the reload, so the values read
        // afterwards can only come from the store.
        Settings s;
        s.model.nightMode.Set(true, true);
        s.model.sfxVolume.Set(0.25f, true);
        s.model.refreshRate.Set(120, true);
        s.model.solvedSpawn.Set(false, true);
        s.model.editingHand.Set(Hand::left, true);
    }
    Prefs::reload();
    // The second start must not put defaults over stored values: refreshRate has to stay 120
    // instead of going back to 90.
    Settings again;
    EXPECT_TRUE(again.model.nightMode.Get());
    EXPECT_FLOAT_EQ(again.model.sfxVolume.Get(), 0.25f);
    EXPECT_EQ(again.model.refreshRate.Get(), 120);
    EXPECT_FALSE(again.model.solvedSpawn.Get());
    EXPECT_EQ(again.model.editingHand.Get(), Hand::left);
}

TEST(PlayerPrefSaver, StoredValuesOutsideTheirFormFallBack) {
    engine::TempPersistentData folder;
    // 7 is neither 0 nor 1 and loads as false, not as true for being non-zero; "both" names no
    // hand and loads as right.
    Prefs::setInt("nightMode", 7);
    Prefs::setString("editHand", "both");
    Settings s;
    EXPECT_FALSE(s.model.nightMode.Get());
    EXPECT_EQ(s.model.editingHand.Get(), Hand::right);
}

TEST(PlayerPrefSaver, ResetPutsDefaultsBackWithoutTellingTruthValueListeners) {
    engine::TempPersistentData folder;
    Settings s;
    s.model.nightMode.Set(true, true);
    s.model.masterVolume.Set(0.3f, true);
    s.model.handStyle.Set(2, true);
    int nightChanges = 0, volumeChanges = 0;
    // Subscribing after the changes above makes the counters cover Reset alone.
    s.model.nightMode.OnChanged.subscribe([&] { ++nightChanges; });
    s.model.masterVolume.OnChanged.subscribe([&] { ++volumeChanges; });
    s.saver.Reset();
    EXPECT_FALSE(Prefs::hasKey("nightMode"));
    EXPECT_FALSE(s.model.nightMode.Get());
    // The value did go from true to false, yet no listener heard of it, so code that mirrors a
    // truth value must read it again after a reset.
    EXPECT_EQ(nightChanges, 0);
    EXPECT_EQ(volumeChanges, 1);
    EXPECT_FLOAT_EQ(s.model.masterVolume.Get(), 1.0f);
    // Unlike nightMode, whose key is gone, this setting has its default 1 in the store after the
    // reset.
    EXPECT_EQ(Prefs::getInt("handStyle"), 1);
}

}  // namespace
