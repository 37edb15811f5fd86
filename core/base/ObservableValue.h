// A setting or model value that tells its listeners when it is set. Every kind stores
// first and fires after, so a handler that reads Get() sees the new value. All kinds
// but FloatValue fire only on a change; FloatValue fires on every set with firing asked.
#pragma once

#include <string>
#include <utility>

#include "core/base/ColorThemeType.h"
#include "engine/core/Event.h"

template <class T>
class ObservableValue {
public:
    virtual ~ObservableValue() = default;

    virtual T Get() const = 0;
    virtual void Set(T value, bool fireEvent) = 0;

    engine::Event<> OnChanged;

protected:
    void Changed() {
        if (!OnChanged.empty()) OnChanged.fire();
    }
};

// The common shape of the kinds that ignore a set to the value they hold.
template <class T>
class EqualityTestedValue : public ObservableValue<T> {
public:
    explicit EqualityTestedValue(T initial = T{}) : _value(std::move(initial)) {}

    T Get() const override { return _value; }
    void Set(T value, bool fireEvent) override {
        if (_value == value) return;
        _value = std::move(value);
        if (fireEvent) this->Changed();
    }

private:
    T _value;
};

class BoolValue : public EqualityTestedValue<bool> {
public:
    BoolValue() : EqualityTestedValue<bool>(false) {}
};

class IntValue : public EqualityTestedValue<int> {
public:
    IntValue() : EqualityTestedValue<int>(0) {}
};

// No equality test: a set to the held value fires again (the volume sliders rely on it).
class FloatValue : public ObservableValue<float> {
public:
    float Get() const override { return _value; }
    void Set(float value, bool fireEvent) override {
        _value = value;
        if (fireEvent) Changed();
    }

private:
    float _value = 1.0f;
};

class StringValue : public EqualityTestedValue<std::string> {
public:
    explicit StringValue(std::string defaultValue) : EqualityTestedValue<std::string>(std::move(defaultValue)) {}
};

// Starts at the enumeration's member with value 0.
template <class E>
class EnumValue : public EqualityTestedValue<E> {
public:
    EnumValue() : EqualityTestedValue<E>(static_cast<E>(0)) {}
};

class RestrictRotationValue : public EqualityTestedValue<bool> {
public:
    RestrictRotationValue() : EqualityTestedValue<bool>(false) {}
};

// The theme setting is stored as an int (so the int preference binding serves it);
// the typed pair reads and writes it as a ColorThemeType.
class ColorThemeTypeValue : public IntValue {
public:
    using IntValue::Get;
    using IntValue::Set;

    ColorThemeType GetTheme() const { return static_cast<ColorThemeType>(IntValue::Get()); }
    // Ignores the held value; otherwise stores it and always fires.
    void SetTheme(ColorThemeType value) {
        if (IntValue::Get() == static_cast<int>(value)) return;
        IntValue::Set(static_cast<int>(value), true);
    }
};
