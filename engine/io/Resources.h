// The packaged content: files under a list of root folders, searched in order, looked up
// by a path relative to a root. A path without extension ("Puzzles/level1") finds the
// file of that name with any extension, as packaged assets are named; a path with one
// finds that file first. By default the one root is resources/ beside the executable, or
// beside the nearest folder above it that has one. Paths that climb out of a root ("..")
// or are absolute find nothing. The roots belong to the current world (its context), so a
// test's roots end with its world.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    struct Entry {
        std::string name;  // file name without extension, e.g. "level1"
        std::string path;  // resource path without extension, e.g. "Puzzles/wip/level1"
        std::filesystem::path file;
    };

    static const std::vector<std::filesystem::path>& roots();
    static void setRoots(std::vector<std::filesystem::path> roots);

    // The file a resource path names, in the first root that has it.
    static std::optional<std::filesystem::path> find(std::string_view path);
    static bool exists(std::string_view path) { return find(path).has_value(); }
    static std::optional<std::string> loadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path);

    // The files in a folder (with `recursive`, in its sub-folders too), sorted by
    // resource path; a name in an earlier root hides the same name in a later one.
    static std::vector<Entry> list(std::string_view folder, bool recursive = false);
};

}  // namespace engine
