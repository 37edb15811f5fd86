/*
 * Answers questions about the device from a process-wide set of overrides, and falls back to the
 * machine or a fixed default for each fact not set. Setters fill that shared set, reset() empties
 * it, and Override saves and restores it as a whole.
 */
#include "engine/io/Device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// An empty optional means the fact is not overridden.
struct Facts {
    std::optional<float> battery;
    std::optional<std::string> version;
    std::optional<SystemLanguage> language;
    std::optional<RuntimePlatform> platform;
};

Facts& facts() {
    static Facts f;
    return f;
}

// The first battery the kernel reports, in percent.
float machineBattery() {
    std::error_code ec;
    const std::filesystem::path root("/sys/class/power_supply");
    // If the folder cannot be opened, the iterator equals the end and the result is
    // kBatteryUnknown.
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        std::ifstream type(entry.path() / "type");
        std::string t;
        if (!(type >> t) || t != "Battery") continue;
        std::ifstream cap(entry.path() / "capacity");
        int percent = -1;
        // A reading of 87 gives 0.87 and 104 is capped to 1. An unreadable or negative capacity
        // moves on to the next entry.
        if (cap >> percent && percent >= 0) return std::min(percent, 100) / 100.f;
    }
    return Device::kBatteryUnknown;
}

SystemLanguage machineLanguage() {
    // The first variable that is set and not empty decides.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return languageFromLocale(v);
    return SystemLanguage::English;
}

}  // namespace

// Without an override the files are read again on every call.
float Device::batteryLevel() { return facts().battery ? *facts().battery : machineBattery(); }
std::string Device::appVersion() { return facts().version.value_or(std::string()); }
SystemLanguage Device::systemLanguage() { return facts().language ? *facts().language : machineLanguage(); }
RuntimePlatform Device::platform() { return facts().platform ? *facts().platform : RuntimePlatform::LinuxPlayer; }

// Stored without clamping; a negative level makes batteryKnown() false.
void Device::setBatteryLevel(float level) { facts().battery = level; }
void Device::setAppVersion(std::string version) { facts().version = std::move(version); }
void Device::setSystemLanguage(SystemLanguage language) { facts().language = language; }
void Device::setPlatform(RuntimePlatform platform) { facts().platform = platform; }
void Device::reset() { facts() = Facts{}; }

Device::Override::Override() {
    const Facts& f = facts();
    // Filled by position, so the order must match the fields of Saved. Empty optionals are saved
    // too, so facts that were unset become unset again.
    _saved = {f.battery, f.version, f.language, f.platform};
}

Device::Override::~Override() {
    Facts& f = facts();
    f.battery = _saved.battery;
    f.version = _saved.version;
    f.language = _saved.language;
    f.platform = _saved.platform;
}

}  // namespace engine
