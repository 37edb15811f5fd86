/*
 * Resolves a key through three layers: values set in code, then the environment, then a JSON file.
 * Only the file is cached; the environment is asked again on each lookup that no set value
 * answers. The cache fills on first need and is replaced when the persistent data's generation
 * changes, while set values stay.
 */
#include "engine/io/Settings.h"

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"

namespace engine {

namespace {

// The current world's set values and read file.
struct State {
    std::map<std::string, std::string, std::less<>> overrides;
    std::map<std::string, std::string, std::less<>> file;
    bool fileRead = false;
    std::uint64_t generation = 0;
};

State& state() { return service<State>(); }

void readFile(State& s) {
    s.file.clear();
    // Marked as read before anything can fail, so a missing or malformed file is not tried again
    // until the generation changes.
    s.fileRead = true;
    s.generation = PersistentData::generation();
    std::filesystem::path path;
    if (const char* f = std::getenv("TESSORIN_SETTINGS_FILE"); f && *f)
        path = f;
    else
        path = PersistentData::path() / "settings.json";
    const auto text = readWholeFile(path);
    if (!text) return;
    const Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log::error("[Settings] Settings file is not a JSON object: " + path.string());
        return;
    }
    // Values that are not strings are skipped: {"port": 8080} leaves port unset, {"port": "8080"}
    // sets it.
    for (const auto& [k, v] : doc.items())
        if (v.is_string()) s.file[k] = v.get<std::string>();
}

// Distinct keys can share a variable: "a.b" and "a-b" both give TESSORIN_A_B.
std::string envName(std::string_view key) {
    std::string name = "TESSORIN_";
    for (char c : key) {
        if (c >= 'a' && c <= 'z')
            name += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
        else
            name += '_';
    }
    return name;
}

}  // namespace

std::optional<std::string> Settings::get(std::string_view key) {
    State& s = state();
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return it->second;
    // An empty variable counts as unset and falls through to the file, whereas an empty set value
    // is returned as it is.
    if (const char* v = std::getenv(envName(key).c_str()); v && *v) return std::string(v);
    if (!s.fileRead || s.generation != PersistentData::generation()) readFile(s);
    if (auto it = s.file.find(key); it != s.file.end()) return it->second;
    return std::nullopt;
}

std::string Settings::get(std::string_view key, std::string_view fallback) {
    auto v = get(key);
    return v ? *v : std::string(fallback);
}

void Settings::set(std::string_view key, std::string_view value) { state().overrides[std::string(key)] = std::string(value); }

}  // namespace engine
