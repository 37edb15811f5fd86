// Where custom puzzles live on the device: one ".cube" file per puzzle in "CustomPuzzles/"
// under the persistent data folder. A typed puzzle name becomes a file name through one
// rule only (FileNameFor), which keeps the file inside the folder and gives two different
// names two different files. Look-ups by name use that exact path, never a pattern.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CustomPuzzleFiles {
public:
    // Longest file name (without ".cube") a puzzle name may turn into.
    static constexpr std::size_t MaxFileNameLength = 200;

    // The custom puzzle folder; not created here.
    static std::filesystem::path Folder();
    // The file name (without extension) of a puzzle name: characters that could leave the
    // folder or act as a pattern (path separators, control and wildcard characters, '%',
    // a leading dot and each dot of a ".." run) are written as "%XX" of their byte, the rest
    // unchanged. None for an empty name or one whose file name would exceed the limit.
    static std::optional<std::string> FileNameFor(std::string_view puzzleName);
    // Folder + file name + ".cube"; none when the name has no file name.
    static std::optional<std::filesystem::path> PathFor(std::string_view puzzleName);

    static bool Exists(std::string_view puzzleName);
    // True when a file was there and is gone.
    static bool Delete(std::string_view puzzleName);
    // Moves the file of `originalName` to the path of `newName` when the first exists.
    static bool Rename(std::string_view originalName, std::string_view newName);
    // Writes the text to the puzzle's file, replacing one that is there (crash-safe).
    static bool Write(std::string_view puzzleName, std::string_view text);

    // The regular files (and links) of the folder whose extension is exactly ".cube", sorted by name
    // (anything else so named is logged and left out),
    // creating the folder first when it is missing. Logs and answers none it cannot list.
    static std::vector<std::filesystem::path> List();
};
