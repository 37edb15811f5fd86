// Every visible text by key, in the current language. Stand-in: no tables are loaded
// yet, so a key reads as itself. The language and its event are the current world's.
#pragma once

#include <string>
#include <string_view>

#include "core/types/Language.h"
#include "engine/core/Event.h"

class Localisation {
public:
    Localisation() = delete;

    static std::string GetLocalisedValue(std::string_view key);

    static Language language();
    // Fires OnLanguageChanged when the language really changes.
    static void setLanguage(Language language);
    static engine::Event<>& OnLanguageChanged();

private:
    struct Current;
};
