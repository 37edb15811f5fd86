// The persistent data folder: where saves, preferences and custom puzzles live across
// runs. By default $XDG_DATA_HOME/Tessorin (or ~/.local/share/Tessorin); settable, and
// TempPersistentData gives a test its own empty folder for its lifetime.
#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

class PersistentData {
public:
    // The folder (created when missing), without a trailing separator.
    static const std::filesystem::path& path();
    static void setPath(std::filesystem::path folder);
    // Back to the default folder.
    static void resetPath();
    // Changes every time the folder is switched, so caches of its content can tell.
    static std::uint64_t generation();
};

// A fresh folder under the system's temporary folder, made the persistent data folder
// while this lives; the previous folder comes back and the temporary one is deleted.
class TempPersistentData {
public:
    TempPersistentData();
    ~TempPersistentData();
    TempPersistentData(const TempPersistentData&) = delete;
    TempPersistentData& operator=(const TempPersistentData&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    std::filesystem::path _previous;
};

}  // namespace engine
