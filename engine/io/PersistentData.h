// The persistent data folder: where saves, preferences and custom puzzles live across
// runs. Each world has its choice (in its context), which starts as the default folder:
// $XDG_DATA_HOME/Tessorin (or ~/.local/share/Tessorin), or the folder of the innermost
// living TempPersistentData. The default is the machine's configuration, like the
// environment it is read from, so it is the one piece of this that is process-wide.
#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

class PersistentData {
public:
    // The current world's folder (created when missing), without a trailing separator.
    static const std::filesystem::path& path();
    // Sets the current world's folder.
    static void setPath(std::filesystem::path folder);
    // Back to the default folder.
    static void resetPath();
    // Changes every time the folder is switched, so caches of its content can tell.
    static std::uint64_t generation();
};

// A fresh folder under the system's temporary folder, made the default data folder while
// this lives (and the current world's, when one lives); deleted when it goes, and the
// previous default comes back. Made before a test's worlds, it outlives them, so what
// they write as they end still lands in it, and a second world reads the first's files.
class TempPersistentData {
public:
    TempPersistentData();
    ~TempPersistentData();
    TempPersistentData(const TempPersistentData&) = delete;
    TempPersistentData& operator=(const TempPersistentData&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    TempPersistentData* _previous;
};

}  // namespace engine
