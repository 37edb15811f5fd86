#include "engine/io/PersistentData.h"

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path defaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "Tessorin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Tessorin";
    return std::filesystem::current_path() / "persistent";
}

struct State {
    std::filesystem::path folder;
    bool set = false;
    std::uint64_t generation = 1;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

const std::filesystem::path& PersistentData::path() {
    State& s = state();
    if (!s.set) {
        s.folder = defaultFolder();
        s.set = true;
    }
    std::error_code ec;
    std::filesystem::create_directories(s.folder, ec);
    return s.folder;
}

void PersistentData::setPath(std::filesystem::path folder) {
    State& s = state();
    if (folder.has_filename() == false && folder.has_parent_path()) folder = folder.parent_path();
    s.folder = std::move(folder);
    s.set = true;
    ++s.generation;
}

void PersistentData::resetPath() {
    State& s = state();
    s.set = false;
    ++s.generation;
}

std::uint64_t PersistentData::generation() { return state().generation; }

TempPersistentData::TempPersistentData() {
    _previous = state().set ? state().folder : std::filesystem::path();
    std::random_device rd;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        _path = base / ("tessorin-data-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(_path, ec)) break;
    }
    PersistentData::setPath(_path);
}

TempPersistentData::~TempPersistentData() {
    if (_previous.empty())
        PersistentData::resetPath();
    else
        PersistentData::setPath(_previous);
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace engine
