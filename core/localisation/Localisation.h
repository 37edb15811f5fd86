// Every visible text by key, in the current language, read from the packaged table on
// the first look-up. English, French, German, Spanish, Korean, Japanese and the Chinese
// languages (one table) have texts; any other language reads English. A key with no
// text in the current language, or whose text is the key itself, reads English; a key
// found nowhere reads as the key, so a label always shows something. The tables, the
// language and its event are the current world's.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/localisation/CsvLoader.h"
#include "core/types/Language.h"
#include "engine/core/Event.h"

class Localisation {
public:
    Localisation() = delete;

    static std::string GetLocalisedValue(std::string_view key);
    // The current language's own name, in that language.
    static std::string GetCurrentLanguageString() { return GetLocalisedValue("ui_settings_gen_languageName"); }

    static Language language();
    // Fires OnLanguageChanged when the language really changes.
    static void setLanguage(Language language);
    static engine::Event<>& OnLanguageChanged();

    // Reads the tables (again); the first look-up does it when nobody has.
    static void Setup();
    // Reads the tables from `csv` instead of the packaged resource (tests, tools).
    static void SetupFromText(std::string csv);
    static bool isSetup();
    // The English map (a tool's view of every key).
    static const std::unordered_map<std::string, std::string>& GetDictionaryForEditor();

private:
    struct Current;
    static void Build(Current& current, CsvLoader loader);
};

// A text by key: `value()` looks it up in the current language.
struct LocalisedString {
    std::string key;
    LocalisedString() = default;
    LocalisedString(std::string k) : key(std::move(k)) {}  // NOLINT: a key converts implicitly
    LocalisedString(const char* k) : key(k) {}             // NOLINT
    std::string value() const { return Localisation::GetLocalisedValue(key); }
};
