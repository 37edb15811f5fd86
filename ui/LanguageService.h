// Sets and stores the language on command and restores it at start: from the preference
// "PlayerLanguage", else the device's language.
#pragma once

#include <string_view>

#include "core/commands/ControllerAction.h"

class LanguageService {
public:
    static constexpr std::string_view LanguagePrefKey = "PlayerLanguage";

    LanguageService();
    ~LanguageService();
    LanguageService(const LanguageService&) = delete;
    LanguageService& operator=(const LanguageService&) = delete;

private:
    void OnAction(const ControllerAction& action);
};
