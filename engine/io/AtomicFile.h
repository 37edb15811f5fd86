// Whole-file reads and crash-safe writes. A write goes to "<name>.tmp" in the same
// folder, is flushed to the device, then renamed over the old file: a crash or a full
// disk mid-write leaves the previous file whole. Costs one fsync per write. What stands
// at a path and is no file (a pipe, a device, a dangling link) is never read nor written
// over, and an unreadable file can be kept aside before anything replaces it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The temporary file a write of `target` goes through.
std::filesystem::path atomicTempPath(const std::filesystem::path& target);

// What stands at a path a store reads and writes: nothing, a regular file (or a link to
// one), or anything else: a named pipe, a device, a socket, a folder, a link to nothing
// or a link loop, which `what` then names.
enum class FileKind { Missing, Regular, Other };
FileKind fileKind(const std::filesystem::path& path, std::string* what = nullptr);

// Writes `bytes` as the whole new content of `target`; creates missing parent folders.
// False (and the old file untouched) when any step fails, or when the target is of the
// Other kind; `error` then says which.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nothing when it is missing, unreadable or not a regular file.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Copies a file that did not read beside itself as "<file>.corrupt" (".corrupt2" and on,
// up to 9, when that holds other bytes; one holding the same bytes is the copy already).
// The copy's path, or nothing with `error` set.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
