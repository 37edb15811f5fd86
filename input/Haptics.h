// Vibrations per hand over the current runtime's back end. Stand-in: remembers that the
// headset back end was preloaded and counts the hard taps asked of each hand.
#pragma once

#include "core/types/Hand.h"

class Haptics {
public:
    Haptics() = delete;
    static void PreloadOvrHaptics() { _ovrPreloaded = true; }
    static bool OvrPreloaded() { return _ovrPreloaded; }

    static void HardTap(Hand hand) { ++_hardTaps[static_cast<int>(hand)]; }
    static int HardTaps(Hand hand) { return _hardTaps[static_cast<int>(hand)]; }

private:
    static inline bool _ovrPreloaded = false;
    static inline int _hardTaps[2] = {0, 0};
};
