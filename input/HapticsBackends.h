// The haptics back ends, one per runtime, behind IHaptics: the headset maker's SDK
// (profiles through controller vibration, or clips on its haptics channel), the Pico SDK
// (profiles as timed vibrations), and two that play nothing (other PC runtimes, the
// desktop mock). Each profile play is a routine on the shared host, on unscaled time so
// it runs on while the game has no focus; plays are not queued, a later one on the same
// hand overwrites the earlier one's values.
#pragma once

#include <memory>
#include <string_view>

#include "core/types/Hand.h"
#include "engine/core/Routine.h"
#include "input/HapticClips.h"
#include "input/HapticType.h"

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void PlayHaptics(Hand hand, HapticType profile) = 0;
    // A raw vibration, frequency and amplitude 0 to 1.
    virtual void Pulse(Hand hand, float frequency, float amplitude) = 0;
};

class OvrHaptics : public IHaptics {
public:
    static constexpr std::string_view ClipsAndroid = "HapticClipsAndroid";
    static constexpr std::string_view ClipsPC = "HapticClipsPC";
    static constexpr std::string_view ClipsPCOpenVr = "HapticClipsOpenVr";

    // Loads the record of the headset: the standalone one, else the PC one on the maker's
    // SDK, else the other PC runtimes' one.
    OvrHaptics();
    // With the named record instead.
    explicit OvrHaptics(std::string_view record) : _clips(HapticClips::Load(record)) {}
    void PlayHaptics(Hand hand, HapticType profile) override;
    void Pulse(Hand hand, float frequency, float amplitude) override;
    bool CanDoHaptics(Hand hand) const;
    const HapticClips* clips() const { return _clips.get(); }

private:
    std::unique_ptr<HapticClips> _clips;
};

class PicoHaptics : public IHaptics {
public:
    static constexpr std::string_view Clips = "HapticClipsAndroid";

    PicoHaptics();
    // Plays the profile only; clips and useOVRHaptics are the other SDK's.
    void PlayHaptics(Hand hand, HapticType profile) override;
    void Pulse(Hand, float, float) override {}
    bool CanDoHaptics(Hand hand) const;

private:
    std::unique_ptr<HapticClips> _clips;
};

class SteamVrHaptics : public IHaptics {
public:
    void PlayHaptics(Hand, HapticType) override {}
    void Pulse(Hand, float, float) override {}
};

class MockHaptics : public IHaptics {
public:
    void PlayHaptics(Hand, HapticType) override {}
    void Pulse(Hand, float, float) override {}
};
