// Whether the battery is too low to write progress: a known charge below 2 %. A device
// that cannot tell its charge reports a negative level, which is not a low battery.
#pragma once

class BatteryGuard {
public:
    static constexpr float MinLevel = 0.02f;
    static bool TooLowToSave();
};
