// Facts about the device the game runs on: battery charge, application version, system
// language, platform. Read from the machine by default; tests set them (Device::Override
// puts the previous facts back when it goes).
#pragma once

#include <optional>
#include <string>

#include "engine/io/SystemLanguage.h"

namespace engine {

enum class RuntimePlatform { Editor, LinuxPlayer, WindowsPlayer, Android };

class Device {
public:
    // What batteryLevel() reads when the device reports no battery.
    static constexpr float kBatteryUnknown = -1.f;

    // Charge as a fraction 0..1 of a full battery, or kBatteryUnknown.
    static float batteryLevel();
    static bool batteryKnown() { return batteryLevel() >= 0.f; }
    // The application version text, e.g. "1.10.0": what the application set, empty before.
    static std::string appVersion();
    static SystemLanguage systemLanguage();
    static RuntimePlatform platform();

    static void setBatteryLevel(float level);
    static void setAppVersion(std::string version);
    static void setSystemLanguage(SystemLanguage language);
    static void setPlatform(RuntimePlatform platform);
    // Forgets every set fact: the machine's answers come back.
    static void reset();

    // Keeps the current overrides and restores them when it goes.
    class Override {
    public:
        Override();
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        struct Saved {
            std::optional<float> battery;
            std::optional<std::string> version;
            std::optional<SystemLanguage> language;
            std::optional<RuntimePlatform> platform;
        } _saved;
    };
};

}  // namespace engine
