// Vibrations per hand: callers name a hand and a HapticType (or a raw frequency and
// amplitude) and the facade forwards to the back end of the running SDK. None plays while
// tracked hands are in use. The back ends are the run's (the world's context): the mock one
// from the start, the others made on first use and kept.
#pragma once

#include "core/types/Hand.h"
#include "input/HapticType.h"

class IHaptics;

class Haptics {
public:
    Haptics() = delete;

    // Makes the headset maker's back end now, so the first tap does not load its record.
    static void PreloadOvrHaptics();

    static void PlayProfile(Hand hand, HapticType profile);
    static void SoftTap(Hand hand) { PlayProfile(hand, HapticType::tap); }
    static void HardTap(Hand hand) { PlayProfile(hand, HapticType::hardTap); }
    static void TapTap(Hand hand) { PlayProfile(hand, HapticType::tapTap); }
    static void Alert(Hand hand) { PlayProfile(hand, HapticType::fadeShort); }
    static void Custom(Hand hand, float frequency, float amplitude);

    // The mock one in the desktop mock build, else by SDK: the maker's, Pico's for Pico and
    // OpenXR, the silent PC one for any other.
    static IHaptics& GetActiveHaptics();
};
