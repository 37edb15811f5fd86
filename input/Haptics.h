// Vibrations per hand over the current runtime's back end. Stand-in: remembers that the
// headset back end was preloaded and counts the hard taps asked of each hand (in the
// current world's context).
#pragma once

#include "core/types/Hand.h"
#include "engine/core/World.h"

class Haptics {
public:
    Haptics() = delete;
    static void PreloadOvrHaptics() { engine::service<Record>().ovrPreloaded = true; }
    static bool OvrPreloaded() { return engine::service<Record>().ovrPreloaded; }

    static void HardTap(Hand hand) { ++engine::service<Record>().hardTaps[static_cast<int>(hand)]; }
    static int HardTaps(Hand hand) { return engine::service<Record>().hardTaps[static_cast<int>(hand)]; }

private:
    struct Record {
        bool ovrPreloaded = false;
        int hardTaps[2] = {0, 0};
    };
};
