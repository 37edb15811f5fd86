#include "engine/io/Prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <exception>
#include <map>
#include <string>
#include <system_error>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// The current world's store.
struct Store {
    // The data folder is made first, so it is still there when the store goes.
    explicit Store(World& world) {
        PersistentData::generation();
        connections += world.frameEnded().subscribe([this] { flush(); });
        connections += world.pauseChanged().subscribe([this](bool paused) {
            if (paused) flush();
        });
        connections += world.focusChanged().subscribe([this](bool hasFocus) {
            if (!hasFocus) flush();
        });
    }
    // The world ends: its last changes are written.
    ~Store() {
        try {
            flush();
        } catch (const std::exception& e) {
            log::error(std::string("[Prefs] Could not write preferences: ") + e.what());
        }
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void load();
    bool write();
    // Writes the changes since the last write, if any.
    void flush();

    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path file;          // where it was read from, and is written to
    std::uint64_t loadedGeneration = 0;  // 0: not loaded
    bool dirty = false;                  // changed since the last write
    bool unsaved = false;                // the last write failed
    bool leftAlone = false;              // the path holds no file: neither read nor written over
    ConnectionSet connections;
};

Store& store() { return service<Store>(); }

void Store::load() {
    values.clear();
    dirty = false;
    unsaved = false;
    loadedGeneration = PersistentData::generation();
    file = PersistentData::path() / Prefs::kFileName;
    // A temporary file left by an interrupted write is never read: the last whole file wins.
    std::error_code ec;
    std::filesystem::remove(atomicTempPath(file), ec);
    leftAlone = false;
    std::string what;
    switch (fileKind(file, &what)) {
        case FileKind::Missing: return;
        case FileKind::Other:
            log::warning("[Prefs] " + file.string() + " is " + what + ": not read, and not written over");
            leftAlone = true;
            return;
        case FileKind::Regular: break;
    }
    const auto text = readWholeFile(file);
    const Json doc = text ? Json::parse(*text, nullptr, false) : Json(nullptr);
    if (doc.is_discarded() || !doc.is_object()) {
        // The next change writes over it: one bad character must not cost every setting.
        std::string error;
        const auto kept = keepAside(file, &error);
        log::warning("[Prefs] Preference file is not readable, starting empty: " + file.string() +
                     (kept ? " (kept as " + kept->string() + ")" : " (could not keep a copy: " + error + ")"));
        return;
    }
    if (auto it = doc.find("ints"); it != doc.end() && it->is_object())
        for (const auto& [k, v] : it->items())
            if (v.is_number_integer()) values[k] = static_cast<int>(v.get<std::int64_t>());
    if (auto it = doc.find("floats"); it != doc.end() && it->is_object())
        for (const auto& [k, v] : it->items())
            if (v.is_number()) values[k] = v.get<float>();
    if (auto it = doc.find("strings"); it != doc.end() && it->is_object())
        for (const auto& [k, v] : it->items())
            if (v.is_string()) values[k] = v.get<std::string>();
}

bool Store::write() {
    dirty = false;
    if (leftAlone) return false;
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [k, v] : values) {
        if (const int* i = std::get_if<int>(&v)) ints[k] = *i;
        else if (const float* f = std::get_if<float>(&v)) {
            // JSON has no infinities or NaN; such a value is not kept across runs.
            if (std::isfinite(*f)) floats[k] = *f;
        } else strings[k] = std::get<std::string>(v);
    }
    Json doc = Json::object();
    doc["ints"] = std::move(ints);
    doc["floats"] = std::move(floats);
    doc["strings"] = std::move(strings);
    std::string error;
    // A string that is no UTF-8 is written with replacement characters rather than not at all.
    if (!writeFileAtomically(file, doc.dump(1, ' ', false, Json::error_handler_t::replace), &error)) {
        log::error("[Prefs] Could not write preferences: " + error);
        unsaved = true;
        return false;
    }
    unsaved = false;
    return true;
}

void Store::flush() {
    if (!dirty) return;
    // The folder was switched away from and removed since (a test's temporary one): the
    // changes have nowhere to go.
    if (loadedGeneration != PersistentData::generation() && !std::filesystem::is_directory(file.parent_path())) {
        dirty = false;
        return;
    }
    write();
}

Store& loaded() {
    Store& s = store();
    if (s.loadedGeneration != PersistentData::generation()) {
        s.flush();  // the changes belong to the folder they were made in
        s.load();
    }
    return s;
}

template <class T>
void set(std::string_view key, T value) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), Value(std::move(value)));
    } else {
        // The same value again (a slider held still) needs no disk write.
        if (const T* old = std::get_if<T>(&it->second); old && *old == value && !s.unsaved) return;
        it->second.template emplace<T>(std::move(value));
    }
    s.dirty = true;
}

template <class T, class D>
T get(std::string_view key, D defaultValue) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return T(defaultValue);
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return T(defaultValue);
}

}  // namespace

void Prefs::setInt(std::string_view key, int value) { set(key, value); }
void Prefs::setFloat(std::string_view key, float value) { set(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
int Prefs::getInt(std::string_view key, int defaultValue) { return get<int>(key, defaultValue); }
float Prefs::getFloat(std::string_view key, float defaultValue) { return get<float>(key, defaultValue); }
std::string Prefs::getString(std::string_view key, std::string_view defaultValue) {
    return get<std::string>(key, defaultValue);
}

bool Prefs::hasKey(std::string_view key) {
    Store& s = loaded();
    return s.values.find(key) != s.values.end();
}

void Prefs::deleteKey(std::string_view key) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Prefs::deleteAll() {
    Store& s = loaded();
    s.values.clear();
    s.dirty = true;
}

bool Prefs::save() {
    Store& s = loaded();
    return s.dirty || s.unsaved ? s.write() : !s.leftAlone;
}

void Prefs::reload() {
    Store& s = store();
    s.flush();
    s.loadedGeneration = 0;
}

}  // namespace engine
