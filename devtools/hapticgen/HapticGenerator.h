// Writes the game's three haptics records (standalone headsets, PC on the headset maker's
// SDK, other PC runtimes) as packaged resources: per vibration a profile of amplitude and
// frequency curves and the sound effect whose first channel the haptics channel plays.
// Fixed numbers only, so the same program writes the same bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hapticgen {

struct Record {
    std::string name;  // the resource name, e.g. "HapticClipsAndroid"
    std::string json;
};

std::vector<Record> records();
// Writes <resources>/Haptics/<name>.json for each record. False, with `error` set, when a
// file cannot be written.
bool writeAll(const std::filesystem::path& resources, std::string& error);

}  // namespace hapticgen
