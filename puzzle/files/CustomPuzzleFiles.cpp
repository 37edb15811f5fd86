/*
 * Maps puzzle names to file paths and does the file work on them: look-up, delete, rename, write
 * and listing. The operations that take a name go through PathFor, which relies on FileNameFor, so
 * they agree on one path per name; List instead reads the folder and returns paths, not names.
 * Failures come back as false, an empty optional or a shorter list, and the file system calls here
 * use error codes instead of exceptions.
 */
#include "puzzle/files/CustomPuzzleFiles.h"

#include <algorithm>
#include <system_error>

#include "core/base/Globals.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PersistentData.h"

namespace fs = std::filesystem;

namespace {

bool NeedsEscape(std::string_view name, std::size_t i) {
    // Made unsigned so that bytes of 0x80 and above, such as those of UTF-8 letters, are not taken
    // for negative values below 0x20; they pass unchanged.
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
        case '/': case '\\': case '%': case '*': case '?': case '[': case ']':
        case '<': case '>': case '|': case ':': case '"':
            return true;
        case '.':
            // Neighbours are looked up in the original name, so each dot of a run sees another
            // one: "a..b" becomes "a%2E%2Eb", ".x" becomes "%2Ex" and "a.b" stays as it is.
            return i == 0 || name[i - 1] == '.' || (i + 1 < name.size() && name[i + 1] == '.');
        default:
            return false;
    }
}

}  // namespace

fs::path CustomPuzzleFiles::Folder() {
    return engine::PersistentData::path() / std::string(Globals::CustomPuzzleFolder);
}

std::optional<std::string> CustomPuzzleFiles::FileNameFor(std::string_view puzzleName) {
    if (puzzleName.empty()) return std::nullopt;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(puzzleName.size());
    for (std::size_t i = 0; i < puzzleName.size(); ++i) {
        if (NeedsEscape(puzzleName, i)) {
            const unsigned char c = static_cast<unsigned char>(puzzleName[i]);
            // '/' is 0x2F, so its halves 2 and 15 give "%2F". Because '%' is escaped too, a name
            // typed as "a%2Fb" becomes "a%252Fb" and does not collide with "a/b".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += puzzleName[i];
        }
        // The limit counts bytes after escaping: 66 slashes make 198 and pass, 67 make 201 and are
        // refused.
        if (out.size() > MaxFileNameLength) return std::nullopt;
    }
    return out;
}

std::optional<fs::path> CustomPuzzleFiles::PathFor(std::string_view puzzleName) {
    std::optional<std::string> fileName = FileNameFor(puzzleName);
    if (!fileName) return std::nullopt;
    return Folder() / (*fileName + std::string(Globals::CustomPuzzleFileExtension));
}

bool CustomPuzzleFiles::Exists(std::string_view puzzleName) {
    std::optional<fs::path> path = PathFor(puzzleName);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool CustomPuzzleFiles::Delete(std::string_view puzzleName) {
    std::optional<fs::path> path = PathFor(puzzleName);
    if (!path) return false;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return false;
    if (!fs::remove(*path, ec)) {
        engine::log::error("[PuzzleSaver] Could not delete " + path->string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool CustomPuzzleFiles::Rename(std::string_view originalName, std::string_view newName) {
    std::optional<fs::path> from = PathFor(originalName);
    std::optional<fs::path> to = PathFor(newName);
    std::error_code ec;
    // A missing original gives false without a log line, and this is decided before the new name
    // is judged.
    if (!from || !fs::is_regular_file(*from, ec)) return false;
    if (!to) {
        engine::log::error("[PuzzleSaver] Cannot rename a puzzle file to an unusable name");
        return false;
    }
    // Must come before the existence test, which would find the puzzle's own file and refuse the
    // rename.
    if (*to == *from) return true;
    // Moving onto another puzzle's file would lose that puzzle.
    if (fs::exists(*to, ec)) {
        engine::log::error("[PuzzleSaver] Cannot rename " + from->string() + ": a puzzle file of that name exists");
        return false;
    }
    fs::rename(*from, *to, ec);
    if (ec) {
        engine::log::error("[PuzzleSaver] Could not rename " + from->string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool CustomPuzzleFiles::Write(std::string_view puzzleName, std::string_view text) {
    std::optional<fs::path> path = PathFor(puzzleName);
    if (!path) {
        engine::log::error("[PuzzleSaver] Puzzle not saved: its name is empty or too long for a file name");
        return false;
    }
    std::string error;
    if (!engine::writeFileAtomically(*path, text, &error)) {
        engine::log::error("[PuzzleSaver] Could not write " + path->string() + ": " + error);
        return false;
    }
    return true;
}

std::vector<fs::path> CustomPuzzleFiles::List() {
    std::vector<fs::path> files;
    const fs::path folder = Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The error code is tested and not the return value, since create_directories also answers
    // false when the folder is already there.
    if (ec) {
        engine::log::error("[CustomPuzzleLoader] Could not create " + folder.string() + ": " + ec.message());
        return files;
    }
    fs::directory_iterator it(folder, ec);
    if (ec) {
        engine::log::error("[CustomPuzzleLoader] Could not list " + folder.string() + ": " + ec.message());
        return files;
    }
    // A failed increment sets ec and turns the iterator into the end one, so the loop stops; the
    // files found so far are still returned after the error is logged below.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        // Tested first so that unrelated files are passed over without a warning. The comparison
        // is exact: ".CUBE" does not match, and a file named just ".cube" counts as having no
        // extension.
        if (it->path().extension() != Globals::CustomPuzzleFileExtension) continue;
        // Links are kept so that one whose target is gone is reported when read.
        if (!it->is_regular_file(typeError) && !it->is_symlink(typeError)) {
            engine::log::warning("[CustomPuzzleLoader] Skipping " + it->path().filename().string() +
                                 ": not a regular file");
            continue;
        }
        files.push_back(it->path());
    }
    if (ec) engine::log::error("[CustomPuzzleLoader] Stopped listing " + folder.string() + ": " + ec.message());
    // Directory iteration has no defined order, so sorting is what makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}
