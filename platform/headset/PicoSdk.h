// Thin stand-ins for the Pico headset SDK calls the game makes: controller vibration and
// the manual see-through switch. The back end's record notes each call.
#pragma once

namespace platform {

class PicoSdk {
public:
    // Strength 0 to 1 for `milliseconds`; controller 0 is left, 1 right.
    static void controllerVibration(float strength, int milliseconds, int controller);
    static void enableSeeThroughManual(bool visible);
};

}  // namespace platform
