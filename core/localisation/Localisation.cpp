#include "core/localisation/Localisation.h"

#include "engine/core/World.h"

std::string Localisation::GetLocalisedValue(std::string_view key) {
    if (key.empty()) return "STRING_KEY_EMPTY";
    return std::string(key);
}

struct Localisation::Current {
    Language language = Language::English;
    engine::Event<> changed;
};

Language Localisation::language() { return engine::service<Current>().language; }

engine::Event<>& Localisation::OnLanguageChanged() { return engine::service<Current>().changed; }

void Localisation::setLanguage(Language language) {
    Current& current = engine::service<Current>();
    if (language == current.language) return;
    current.language = language;
    current.changed.fire();
}
