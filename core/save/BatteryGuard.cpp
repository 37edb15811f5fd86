/*
 * Reads the charge on every call; exactly 0.02 is not too low.
 */
#include "core/save/BatteryGuard.h"

#include "engine/io/Device.h"

bool BatteryGuard::TooLowToSave() {
    float level = engine::Device::batteryLevel();
    return level >= 0.0f && level < MinLevel;
}
