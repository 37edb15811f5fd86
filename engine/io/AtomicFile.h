// Whole-file reads and crash-safe writes. A write goes to "<name>.tmp" in the same
// folder, is flushed to the device, then renamed over the old file: a crash or a full
// disk mid-write leaves the previous file whole. Costs one fsync per write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The temporary file a write of `target` goes through.
std::filesystem::path atomicTempPath(const std::filesystem::path& target);

// Writes `bytes` as the whole new content of `target`; creates missing parent folders.
// False (and the old file untouched) when any step fails; `error` then says which.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace engine
