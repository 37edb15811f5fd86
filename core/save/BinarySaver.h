// Writes one save record to a path and reads it back; a missing or unreadable file
// never stops the game. Writes go through a temporary file in the same folder that is
// flushed and renamed over the old one, so a crash or a failed write keeps the previous
// good file. An unreadable file is copied aside (".corrupt") before anything can write
// over it. A path holding no file (a pipe, a device, a dangling link) is logged and left:
// never read nor written over. Holds no state between calls.
#pragma once

#include <optional>
#include <string>

#include "core/base/Progress.h"
#include "core/save/CustomLevelProgress.h"
#include "core/save/ProgressData.h"

class BinarySaver {
public:
    static inline const std::string fileExtention = ".save";

    // T is ProgressData, CustomLevelProgress, std::string or Progress. False when the
    // file could not be written (the old one, if any, stays as it was).
    template <class T>
    static bool Save(const T& data, const std::string& savePath);

    // The record, or nothing when the file is missing or unreadable (one error line).
    template <class T>
    static std::optional<T> Load(const std::string& savePath);

    static bool SaveExists(const std::string& savePath);
    static void DeleteSaveFile(const std::string& savePath);

    // Copies an unreadable file beside itself (path + ".corrupt", or ".corrupt2" and on
    // when that holds other bytes) and logs where; the path of the copy, or "" on failure.
    static std::string KeepAside(const std::string& savePath);
};
