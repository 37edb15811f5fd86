/*
 * Converts between language values, their stored names and POSIX locale names, using two constant
 * tables. The name table is indexed by the enum's numeric value, so both must list the languages
 * in the same order. Locales are cut down to their language code, which is looked up in the code
 * table, except for Chinese, where the rest of the locale picks the script.
 */
#include "engine/io/SystemLanguage.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown",
};
// Unknown must stay the last member: its value 43 plus one matches the 44 names. This catches a
// changed count, but not two names in swapped order.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// Several codes may map to one language, as nb, nn and no do. There is no "zh" here because
// languageFromLocale settles it before searching.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

}  // namespace

// A value outside the enum, such as one cast from a stored number, gives "Unknown"; a negative one
// becomes a huge index and fails the same test.
std::string_view toString(SystemLanguage language) {
    const auto i = static_cast<std::size_t>(language);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

// The text "Unknown" is itself a member name and yields SystemLanguage::Unknown, while "english"
// yields nothing because case counts.
std::optional<SystemLanguage> parseSystemLanguage(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

SystemLanguage languageFromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return SystemLanguage::English;
    // "sr@latin" is cut to "sr"; without a separator find_first_of gives npos and the whole text
    // is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code == "zh") {
        // Keeps the separator, so "zh_TW.UTF-8" leaves "_TW.UTF-8" and "zh-Hant-HK" leaves
        // "-Hant-HK"; both are Traditional. A bare "zh" leaves nothing and falls to Simplified.
        const std::string_view rest = locale.substr(code.size());
        if (rest.starts_with("_TW") || rest.starts_with("_HK") || rest.starts_with("_MO") || rest.find("Hant") != rest.npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // The whole code must match, so "fil_PH" is not taken for "fi" and ends as Unknown.
    for (const auto& [c, lang] : kCodes)
        if (c == code) return lang;
    return SystemLanguage::Unknown;
}

}  // namespace engine
