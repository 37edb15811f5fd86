// Vibrations per hand over the current runtime's back end. Stand-in: only remembers
// that the headset back end was preloaded.
#pragma once

class Haptics {
public:
    Haptics() = delete;
    static void PreloadOvrHaptics() { _ovrPreloaded = true; }
    static bool OvrPreloaded() { return _ovrPreloaded; }

private:
    static inline bool _ovrPreloaded = false;
};
