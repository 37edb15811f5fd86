// Every visible text by key, in the current language. Stand-in: no tables are loaded
// yet, so a key reads as itself.
#pragma once

#include <string>
#include <string_view>

#include "core/types/Language.h"
#include "engine/core/Event.h"

class Localisation {
public:
    Localisation() = delete;

    static std::string GetLocalisedValue(std::string_view key);

    static Language language() { return _language; }
    // Fires OnLanguageChanged when the language really changes.
    static void setLanguage(Language language);
    static engine::Event<>& OnLanguageChanged();

private:
    static inline Language _language = Language::English;
};
