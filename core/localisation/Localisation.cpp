/*
 * Builds one key-to-text map per language code and answers look-ups from them. The state sits in
 * the world's Current: Setup and SetupFromText fill its tables through Build, while setLanguage
 * only switches which table is read and fires the event. GetLocalisedValue tries the current
 * language, then English, then falls back to the key.
 */
#include "core/localisation/Localisation.h"

#include <array>

#include "engine/core/World.h"

namespace {

// tableOf returns positions in this list, and the tables are filled in the same order, so both
// must change together. English must stay first because the fallback reads tables[0] directly.
constexpr std::array<std::string_view, 7> kCodes{"en", "fr", "de", "es", "ko", "ja", "zh"};

// The table index of a language; -1 for one without a table.
int tableOf(Language language) {
    switch (language) {
        case Language::English: return 0;
        case Language::French: return 1;
        case Language::German: return 2;
        case Language::Spanish: return 3;
        case Language::Korean: return 4;
        case Language::Japanese: return 5;
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return 6;
        default: return -1;
    }
}

// Turns a backslash followed by n into one line feed, so the four characters a\nb become three.
// Table rows end at real line feeds, so a text cannot contain one itself. A lone backslash at the
// end is kept.
std::string withLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

struct Localisation::Current {
    Language language = Language::English;
    engine::Event<> changed;
    bool isSetup = false;
    std::array<std::unordered_map<std::string, std::string>, kCodes.size()> tables;
};

void Localisation::Build(Current& current, CsvLoader loader) {
    for (std::size_t i = 0; i < kCodes.size(); ++i) current.tables[i] = loader.GetDictionaryValues(kCodes[i]);
    // Set even when the tables came out empty, so a missing resource is not read again on each
    // look-up; keys are shown instead.
    current.isSetup = true;
}

void Localisation::Setup() {
    CsvLoader loader;
    loader.LoadCsv();
    Build(engine::service<Current>(), std::move(loader));
}

void Localisation::SetupFromText(std::string csv) {
    CsvLoader loader;
    loader.csvFile = std::move(csv);
    Build(engine::service<Current>(), std::move(loader));
}

bool Localisation::isSetup() { return engine::service<Current>().isSetup; }

const std::unordered_map<std::string, std::string>& Localisation::GetDictionaryForEditor() {
    if (!isSetup()) Setup();
    return engine::service<Current>().tables[0];
}

std::string Localisation::GetLocalisedValue(std::string_view key) {
    if (key.empty()) return "STRING_KEY_EMPTY";
    Current& current = engine::service<Current>();
    if (!current.isSetup) Setup();
    const std::string k(key);
    std::string result = k;  // a language without a table
    if (const int table = tableOf(current.language); table >= 0) {
        const auto& map = current.tables[static_cast<std::size_t>(table)];
        const auto it = map.find(k);
        result = it == map.end() ? std::string() : it->second;
    }
    // Three cases meet here: no table (result is still the key), key not found or text empty
    // (result is empty), and a text equal to its key.
    if (result.empty() || result == k) {
        const auto& english = current.tables[0];
        const auto it = english.find(k);
        result = it == english.end() || it->second.empty() ? k : it->second;
    }
    return withLineBreaks(result);
}

Language Localisation::language() { return engine::service<Current>().language; }

engine::Event<>& Localisation::OnLanguageChanged() { return engine::service<Current>().changed; }

void Localisation::setLanguage(Language language) {
    Current& current = engine::service<Current>();
    if (language == current.language) return;
    // Stored before the event fires, so listeners that look up their texts again already get the
    // new language.
    current.language = language;
    current.changed.fire();
}
