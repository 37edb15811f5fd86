/*
 * Chooses a vibration back end for the running SDK at each call and forwards to it. The choice is
 * made afresh each time, while the back ends themselves stay in one shared service once made.
 */
#include "input/Haptics.h"

#include <memory>

#include "core/headset/VrUtils.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/World.h"
#include "input/HapticsBackends.h"

namespace {

struct Backends {
    MockHaptics mock;
    std::unique_ptr<OvrHaptics> oculus;
    std::unique_ptr<PicoHaptics> pico;
    std::unique_ptr<SteamVrHaptics> steamVr;
};

Backends& Run() { return engine::service<Backends>(); }

template <class T>
T& Made(std::unique_ptr<T>& slot) {
    // Constructing a back end may load its record, so that cost falls on the first call for the
    // slot.
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

}  // namespace

// Fills the slot that GetActiveHaptics uses for oculus, whichever SDK is running.
void Haptics::PreloadOvrHaptics() { Made(Run().oculus); }

IHaptics& Haptics::GetActiveHaptics() {
    Backends& b = Run();
    if (ScriptDefine::MockVR()) return b.mock;
    switch (VrUtils::GetSDK()) {
        case SDK::oculus: return Made(b.oculus);
        case SDK::pico:
        case SDK::openXr: return Made(b.pico);
        default: return Made(b.steamVr);
    }
}

void Haptics::PlayProfile(Hand hand, HapticType profile) { GetActiveHaptics().PlayHaptics(hand, profile); }

void Haptics::Custom(Hand hand, float frequency, float amplitude) { GetActiveHaptics().Pulse(hand, frequency, amplitude); }
