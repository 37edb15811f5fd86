// Bindings of one setting to one key of the preference store: each writes the key when
// its value changes and loads the value from the key (or its default) when made. The
// kinds differ in how they store and in whether loading a default fires the change event.
#pragma once

#include <string>

#include "core/base/ObservableValue.h"
#include "core/types/Hand.h"
#include "engine/core/Event.h"

class Playerpref {
public:
    explicit Playerpref(std::string key) : key(std::move(key)) {}
    virtual ~Playerpref() = default;
    Playerpref(const Playerpref&) = delete;
    Playerpref& operator=(const Playerpref&) = delete;

    virtual void SubscribeToChangeEvents() = 0;
    virtual void UpdateSave() = 0;
    virtual void SetFromSave() = 0;
    // Deletes the key, then loads again.
    void Clear();

    const std::string key;

protected:
    // Subscribes UpdateSave to the value's change event for as long as this binding lives.
    template <class T>
    void Watch(ObservableValue<T>& value) {
        _connections += value.OnChanged.subscribe([this] { UpdateSave(); });
    }

private:
    engine::ConnectionSet _connections{this};
};

// Stored as 1 or 0; any other stored integer reads false. A missing key gives the
// default without the change event.
class BoolPref : public Playerpref {
public:
    BoolPref(std::string key, BoolValue& boolValue, bool defaultValue);
    void SubscribeToChangeEvents() override { Watch(_boolValue); }
    void UpdateSave() override;
    void SetFromSave() override;

private:
    BoolValue& _boolValue;
    bool _default;
};

class IntPref : public Playerpref {
public:
    IntPref(std::string key, IntValue& value, int defaultValue);
    void SubscribeToChangeEvents() override { Watch(_value); }
    void UpdateSave() override;
    void SetFromSave() override;

private:
    IntValue& _value;
    int _default;
};

class FloatPref : public Playerpref {
public:
    FloatPref(std::string key, FloatValue& floatValue, float defaultValue);
    void SubscribeToChangeEvents() override { Watch(_floatValue); }
    void UpdateSave() override;
    void SetFromSave() override;

private:
    FloatValue& _floatValue;
    float _default;
};

// Stored as the member name, "left" or "right"; any other stored text gives the default.
class HandPref : public Playerpref {
public:
    HandPref(std::string key, EnumValue<Hand>& handValue, Hand defaultValue);
    void SubscribeToChangeEvents() override { Watch(_handValue); }
    void UpdateSave() override;
    void SetFromSave() override;

private:
    EnumValue<Hand>& _handValue;
    Hand _default;
};

// Stored as 1 or 0; a missing key changes nothing.
class RotationPref : public Playerpref {
public:
    RotationPref(std::string key, RestrictRotationValue& value);
    void SubscribeToChangeEvents() override { Watch(_value); }
    void UpdateSave() override;
    void SetFromSave() override;

private:
    RestrictRotationValue& _value;
};

class StringPref : public Playerpref {
public:
    StringPref(std::string key, StringValue& boolValue, std::string defaultValue);
    void SubscribeToChangeEvents() override { Watch(_stringValue); }
    void UpdateSave() override;
    void SetFromSave() override;

private:
    StringValue& _stringValue;
    std::string _default;
};
