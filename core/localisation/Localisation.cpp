#include "core/localisation/Localisation.h"

std::string Localisation::GetLocalisedValue(std::string_view key) {
    if (key.empty()) return "STRING_KEY_EMPTY";
    return std::string(key);
}

engine::Event<>& Localisation::OnLanguageChanged() {
    static engine::Event<> changed;
    return changed;
}

void Localisation::setLanguage(Language language) {
    if (language == _language) return;
    _language = language;
    OnLanguageChanged().fire();
}
