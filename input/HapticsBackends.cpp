/*
 * Plays vibrations through the headset SDKs. A play first has to pass CanDoHaptics, then either
 * starts a routine that samples the profile's curves once a frame or, on the maker's back end,
 * hands a converted clip to the haptics channel. The helpers throw when the record or the routine
 * host is missing, and PlayHaptics catches that, so the caller gets a log line instead of an
 * exception.
 */
#include "input/HapticsBackends.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/framework/StaticBehaviour.h"
#include "core/headset/VrUtils.h"
#include "core/state/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "input/HandTracking.h"
#include "platform/headset/ControllerVibration.h"
#include "platform/headset/HeadsetManager.h"
#include "platform/headset/PicoSdk.h"
#include "platform/xr/XrDevices.h"

namespace {

bool HandsActive() {
    const HandTracking* ht = HandTracking::I();
    // Without a shared facade, hands count as inactive and do not hold back controller vibration.
    return ht && ht->IsActive();
}

std::uint32_t Mask(Hand hand) {
    return hand == Hand::left ? platform::ControllerMask::Left : platform::ControllerMask::Right;
}

platform::Side SideOf(Hand hand) { return hand == Hand::left ? platform::Side::Left : platform::Side::Right; }

float UnscaledNow() { return engine::World::current().clock().unscaledTime(); }

// The routine host; throws so that the callers' one failure line covers a missing one.
StaticBehaviour& Host() {
    StaticBehaviour* host = StaticBehaviour::GetInstance();
    if (!host) throw std::runtime_error("no routine host");
    return *host;
}

const HapticProfile& ProfileOf(const HapticClips* clips, HapticType type) {
    if (!clips) throw std::runtime_error("no haptics record");
    return clips->GetProfile(type);
}

// `profile` belongs to the back end's record, which lives as long as the run.
engine::Routine OvrProfile(Hand hand, const HapticProfile& profile) {
    const float start = UnscaledNow();
    // Samples depend on elapsed time, not on a frame count. A 0.1 s profile with 0.04 s frames is
    // sampled at t = 0, 0.4 and 0.8, and the loop ends at 0.12 s. Long frames thus skip parts of
    // the curve but do not stretch it.
    for (float elapsed = 0.0f; elapsed <= profile.duration; elapsed = UnscaledNow() - start) {
        const float t = elapsed / profile.duration;
        platform::ControllerVibration::setControllerVibration(profile.frequency.Evaluate(t), profile.amplitude.Evaluate(t),
                                                              Mask(hand));
        co_await engine::next_frame();
    }
    // The closing zeros end the vibration; otherwise the last sample would be the final value
    // written.
    platform::ControllerVibration::setControllerVibration(0.0f, 0.0f, Mask(hand));
}

engine::Routine PicoProfile(Hand hand, const HapticProfile& profile) {
    const float start = UnscaledNow();
    for (float elapsed = 0.0f; elapsed <= profile.duration; elapsed = UnscaledNow() - start) {
        // Only the amplitude curve is used here; the profile's frequency has no part in this call.
        const float strength = profile.amplitude.Evaluate(elapsed / profile.duration);
        // Each call asks for a vibration as long as the last frame, so that successive calls join
        // up. The length is rounded to whole milliseconds: at 72 frames a second, 13.9 becomes 14.
        const float frameMs = engine::World::current().clock().unscaledDeltaTime() * 1000.0f;
        platform::PicoSdk::controllerVibration(strength, static_cast<int>(std::nearbyint(frameMs)),
                                               hand == Hand::left ? 0 : 1);
        co_await engine::next_frame();
    }
    platform::XrDevices::deviceAtNode(hand == Hand::left ? platform::XrNode::LeftHand : platform::XrNode::RightHand)
        .stopHaptics();
}

}  // namespace

// The mobile test comes first, so a standalone headset gets its own record whatever SDK it
// reports.
OvrHaptics::OvrHaptics()
    : OvrHaptics(VrUtils::IsMobileHmd() ? ClipsAndroid : VrUtils::GetSDK() == SDK::oculus ? ClipsPC : ClipsPCOpenVr) {}

bool OvrHaptics::CanDoHaptics(Hand hand) const {
    // On other SDKs only the asked controller has to be tracked; the hand-tracking and focus
    // conditions below apply to the maker's SDK alone.
    if (VrUtils::GetSDK() != SDK::oculus) return VrUtils::ControllerTracking(hand);
    // On the steam platform, active hand tracking does not block vibration.
    if (HandsActive() && GameState::platform != Platform::steam) return false;
    if (!platform::HeadsetManager::hasInputFocus() || !platform::HeadsetManager::hasVrFocus()) return false;
    // Both controllers, whichever hand is asked for.
    return VrUtils::ControllerTracking(Hand::left) && VrUtils::ControllerTracking(Hand::right);
}

void OvrHaptics::PlayHaptics(Hand hand, HapticType type) {
    if (!CanDoHaptics(hand)) return;
    try {
        // Looked up even when a clip will play: it throws on a missing record, which is what
        // allows the next line to use the record without a check.
        const HapticProfile& profile = ProfileOf(_clips.get(), type);
        if (_clips->useOVRHaptics) platform::HapticsChannel::preempt(SideOf(hand), _clips->GetClip(type));
        else Host().startRoutine(OvrProfile(hand, profile));
    } catch (const std::exception&) {
        engine::log::error("[OculusHaptics] Something went wrong trying to play haptics clip");
    }
}

void OvrHaptics::Pulse(Hand hand, float frequency, float amplitude) {
    // A single write; no routine times the pulse or adds closing zeros.
    if (CanDoHaptics(hand)) platform::ControllerVibration::setControllerVibration(frequency, amplitude, Mask(hand));
}

// A record that fails to load does not stop construction; each later play that passes CanDoHaptics
// then ends in the error line.
PicoHaptics::PicoHaptics() : _clips(HapticClips::Load(Clips)) {}

bool PicoHaptics::CanDoHaptics(Hand hand) const { return !HandsActive() && VrUtils::ControllerTracking(hand); }

void PicoHaptics::PlayHaptics(Hand hand, HapticType type) {
    if (!CanDoHaptics(hand)) return;
    try {
        Host().startRoutine(PicoProfile(hand, ProfileOf(_clips.get(), type)));
    } catch (const std::exception&) {
        engine::log::error(std::string("[PicoHaptics] Something went wrong trying to play haptics on the ") +
                           (hand == Hand::left ? "left" : "right") + " hand");
    }
}
