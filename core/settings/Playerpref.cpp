/*
 * Moves values between observable settings and the preference store. A change event leads to
 * UpdateSave, which writes the key; SetFromSave goes the other way, and its second argument to Set
 * decides whether the load raises that same event.
 */
#include "core/settings/Playerpref.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

using engine::Prefs;

// The constructors subscribe first and load after, so a load that fires also writes the key.
// (Virtual calls are safe here: each subclass constructor is the most derived one.)

void Playerpref::Clear() {
    // The key must go first, or SetFromSave would find it and load the old value again.
    Prefs::deleteKey(key);
    SetFromSave();
}

BoolPref::BoolPref(std::string key, BoolValue& boolValue, bool defaultValue)
    : Playerpref(std::move(key)), _boolValue(boolValue), _default(defaultValue) {
    SubscribeToChangeEvents();
    SetFromSave();
}
void BoolPref::UpdateSave() { Prefs::setInt(key, _boolValue.Get() ? 1 : 0); }
void BoolPref::SetFromSave() {
    if (Prefs::hasKey(key))
        _boolValue.Set(Prefs::getInt(key) == 1, true);
    else
        _boolValue.Set(_default, false);
}

IntPref::IntPref(std::string key, IntValue& value, int defaultValue)
    : Playerpref(std::move(key)), _value(value), _default(defaultValue) {
    SubscribeToChangeEvents();
    SetFromSave();
}
void IntPref::UpdateSave() { Prefs::setInt(key, _value.Get()); }
// The default is set with the event flag too, unlike in BoolPref, so loading it can write the key.
// After Clear the key may therefore exist again at once, holding the default.
void IntPref::SetFromSave() { _value.Set(Prefs::hasKey(key) ? Prefs::getInt(key) : _default, true); }

FloatPref::FloatPref(std::string key, FloatValue& floatValue, float defaultValue)
    : Playerpref(std::move(key)), _floatValue(floatValue), _default(defaultValue) {
    SubscribeToChangeEvents();
    SetFromSave();
}
void FloatPref::UpdateSave() { Prefs::setFloat(key, _floatValue.Get()); }
void FloatPref::SetFromSave() { _floatValue.Set(Prefs::hasKey(key) ? Prefs::getFloat(key) : _default, true); }

HandPref::HandPref(std::string key, EnumValue<Hand>& handValue, Hand defaultValue)
    : Playerpref(std::move(key)), _handValue(handValue), _default(defaultValue) {
    SubscribeToChangeEvents();
    SetFromSave();
}
// Whatever is not left is stored as "right".
void HandPref::UpdateSave() { Prefs::setString(key, _handValue.Get() == Hand::left ? "left" : "right"); }
void HandPref::SetFromSave() {
    // The default stands unless the key holds one of the two exact words; "Left" with a capital
    // gives the default and a warning.
    Hand hand = _default;
    if (Prefs::hasKey(key)) {
        std::string text = Prefs::getString(key);
        if (text == "left")
            hand = Hand::left;
        else if (text == "right")
            hand = Hand::right;
        else
            engine::log::warning("[HandPref] Stored hand \"" + text + "\" under " + key + " is no hand; using the default");
    }
    _handValue.Set(hand, true);
}

RotationPref::RotationPref(std::string key, RestrictRotationValue& value) : Playerpref(std::move(key)), _value(value) {
    SubscribeToChangeEvents();
    SetFromSave();
}
void RotationPref::UpdateSave() { Prefs::setInt(key, _value.Get() ? 1 : 0); }
void RotationPref::SetFromSave() {
    // There is no default to return to, so Clear removes the key but leaves the current value in
    // place.
    if (Prefs::hasKey(key)) _value.Set(Prefs::getInt(key) == 1, true);
}

StringPref::StringPref(std::string key, StringValue& boolValue, std::string defaultValue)
    : Playerpref(std::move(key)), _stringValue(boolValue), _default(std::move(defaultValue)) {
    SubscribeToChangeEvents();
    SetFromSave();
}
void StringPref::UpdateSave() { Prefs::setString(key, _stringValue.Get()); }
// An empty stored text still counts as stored; the default applies only when the key is missing.
void StringPref::SetFromSave() { _stringValue.Set(Prefs::hasKey(key) ? Prefs::getString(key) : _default, true); }
