/*
 * Decides which folder holds the persistent data and tells callers when that changes. A world's
 * own choice, kept in its DataFolder service, goes before the process-wide default, which path()
 * works out again at each call. TempPersistentData objects form a stack through _previous, so they
 * must end in the reverse order of their making.
 */
#include "engine/io/PersistentData.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/World.h"

namespace engine {

namespace {

TempPersistentData* gTemporaryDefault = nullptr;  // the innermost living one
std::uint64_t gDefaultGeneration = 0;             // bumped when the default changes

std::filesystem::path defaultFolder() {
    if (gTemporaryDefault) return gTemporaryDefault->path();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "Tessorin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Tessorin";
    return std::filesystem::current_path() / "persistent";
}

// The current world's choice of folder.
struct DataFolder {
    std::optional<std::filesystem::path> chosen;
    std::filesystem::path folder;  // what path() last answered
    std::uint64_t generation = 1;
};

DataFolder& state() { return service<DataFolder>(); }

}  // namespace

const std::filesystem::path& PersistentData::path() {
    DataFolder& s = state();
    s.folder = s.chosen ? *s.chosen : defaultFolder();
    std::error_code ec;
    // A failure to create the folder is not reported here; the caller meets it when it uses the
    // path.
    std::filesystem::create_directories(s.folder, ec);
    return s.folder;
}

void PersistentData::setPath(std::filesystem::path folder) {
    DataFolder& s = state();
    // "data/" has an empty filename, so its parent "data" is kept; "/" is its own parent and
    // stays.
    if (folder.has_filename() == false && folder.has_parent_path()) folder = folder.parent_path();
    s.chosen = std::move(folder);
    ++s.generation;
}

void PersistentData::resetPath() {
    DataFolder& s = state();
    s.chosen.reset();
    ++s.generation;
}

// Both counters only grow, so a change to either gives a new sum. It starts at 1 or more, which
// leaves 0 free to mean "not loaded" in Prefs.
std::uint64_t PersistentData::generation() { return state().generation + gDefaultGeneration; }

TempPersistentData::TempPersistentData() : _previous(gTemporaryDefault) {
    std::random_device rd;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        _path = base / ("tessorin-data-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        // False for a name already taken, so the folder the destructor deletes is one made here.
        if (std::filesystem::create_directory(_path, ec)) break;
    }
    gTemporaryDefault = this;
    ++gDefaultGeneration;
    if (World::currentOrNull()) PersistentData::setPath(_path);
}

TempPersistentData::~TempPersistentData() {
    if (gTemporaryDefault == this) gTemporaryDefault = _previous;
    ++gDefaultGeneration;
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace engine
