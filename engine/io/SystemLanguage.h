// The languages a device reports as its system language, stored by member name
// ("English", "ChineseSimplified"). Unknown stands for anything not in the list.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};

std::string_view toString(SystemLanguage language);
// The member with exactly this name; nothing for any other text.
std::optional<SystemLanguage> parseSystemLanguage(std::string_view name);
// The language of a POSIX locale name such as "fr_FR.UTF-8" or "zh_TW"; English for "C" and "POSIX".
SystemLanguage languageFromLocale(std::string_view locale);

}  // namespace engine
