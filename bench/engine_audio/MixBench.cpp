// Mixing cost of one 10 ms block on the audio thread's path (Audio::mix): three pianos
// sounding ten notes between them and all nine effect clips playing, spatialised, through
// a mixer graph with a low-pass. Reports the real-time factor (audio seconds mixed per CPU
// second, one core) and the allocations per block (must be 0). The baseline in the same
// run mixes the same graph with nothing sounding; the ratio of the two is the voices' cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sampler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;

namespace {

constexpr int kBlock = Audio::kSampleRate / 100;  // 10 ms

std::shared_ptr<AudioClip> tone(float hz) {
    std::vector<float> data(Audio::kSampleRate / 2);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = 0.2f * std::sin(2.f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / Audio::kSampleRate);
    return std::make_shared<AudioClip>("tone", 1, Audio::kSampleRate, std::move(data));
}

struct Scene {
    World world;
    Audio& audio = Audio::of(world);
    std::vector<float> out = std::vector<float>(2 * kBlock);

    explicit Scene(bool sounding) {
        AudioMixer& mixer = audio.mixer();
        mixer.expose("SfxVolume", AudioMixer::Unit::Decibels, -3.f);
        mixer.expose("Lowpass", AudioMixer::Unit::Hertz, 1200.f);
        AudioMixerGroup& sfx = mixer.addGroup("Sfx", nullptr, "SfxVolume");
        AudioMixerGroup& muffled = mixer.addGroup("PianoMuffled", nullptr, {}, "Lowpass");
        world.createObject("ears").addComponent<AudioListener>();
        std::vector<Sampler*> pianos;
        for (int p = 0; p < 3; ++p) {
            auto& s = world.createObject("piano").addComponent<Sampler>();
            s.setPreset(0, p == 2 ? 2 : 0);
            s.setOutputGroup(p == 1 ? &muffled : &sfx);
            s.setNoteLength(1e6f);  // the ten notes sound through the whole run
            pianos.push_back(&s);
        }
        audio.prepareSamplers();
        audio.sync();
        if (!sounding) return;
        for (int n = 0; n < 10; ++n) pianos[static_cast<std::size_t>(n % 3)]->noteOn(55 + 2 * n, 1.f);
        for (int e = 0; e < 9; ++e) {
            auto& s = world.createObject("effect").addComponent<AudioSource>();
            s.setClip(tone(300.f + 90.f * static_cast<float>(e)));
            s.setOutputGroup(&sfx);
            s.setSpatial(true);
            s.setLoop(true);
            s.setPitch(0.9f + 0.02f * static_cast<float>(e));
            s.transform().setPosition({static_cast<float>(e) - 4.f, 0.f, 2.f});
            s.play();
        }
        audio.sync();
    }
};

void mixBlocks(benchmark::State& state, bool sounding) {
    Scene scene(sounding);
    scene.audio.mix(scene.out.data(), kBlock);  // warm
    const long before = tess::allocationCount();
    std::int64_t blocks = 0;
    for (auto _ : state) {
        scene.audio.mix(scene.out.data(), kBlock);
        benchmark::DoNotOptimize(scene.out.data());
        ++blocks;
    }
    state.counters["allocs_per_block"] =
        benchmark::Counter(static_cast<double>(tess::allocationCount() - before) / static_cast<double>(blocks));
    // Audio seconds per CPU second: 10 ms per iteration, inverted over the measured time.
    state.counters["realtime_factor"] = benchmark::Counter(0.01 * static_cast<double>(blocks), benchmark::Counter::kIsRate);
}

void BM_MixBlockSilentBaseline(benchmark::State& state) { mixBlocks(state, false); }
void BM_MixBlockPianosAndEffects(benchmark::State& state) { mixBlocks(state, true); }

}  // namespace

BENCHMARK(BM_MixBlockSilentBaseline);
BENCHMARK(BM_MixBlockPianosAndEffects);
BENCHMARK_MAIN();
