#include "platform/headset/PicoSdk.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

void PicoSdk::controllerVibration(float strength, int milliseconds, int controller) {
    SimulatedHeadset::current().record().picoVibrations.push_back({strength, milliseconds, controller});
}

void PicoSdk::enableSeeThroughManual(bool visible) { SimulatedHeadset::current().record().picoSeeThrough.push_back(visible); }

}  // namespace platform
