/*
 * Appends each vibration and see-through call to the installed back end's record, in call order
 * and with the arguments unchanged; strength is not clamped.
 */
#include "platform/headset/PicoSdk.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

void PicoSdk::controllerVibration(float strength, int milliseconds, int controller) {
    installed<HeadsetBackend>().record().picoVibrations.push_back({strength, milliseconds, controller});
}

void PicoSdk::enableSeeThroughManual(bool visible) { installed<HeadsetBackend>().record().picoSeeThrough.push_back(visible); }

}  // namespace platform
