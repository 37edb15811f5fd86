// The game scene's sound: start-up installs the run's sound effects and note player, the
// mixer carries the game's parameters, the volume settings drive it, and an effect and a
// note played through the facades reach the output. A second run starts with its own.
#include <gtest/gtest.h>

#include "audio/SamplerWrapper.h"
#include "audio/SoundEffects.h"
#include "core/facades/INotePlayer.h"
#include "core/facades/ISoundEffects.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sampler.h"
#include "engine/io/Device.h"
#include "engine/io/PersistentData.h"
#include "platform/sim/SimulatedPlatform.h"
#include "tests/core/StartupWorld.h"
#include "tests/engine_audio/AudioKit.h"

namespace {

struct GameAudio : ::testing::Test {
    engine::TempPersistentData folder;
    engine::Device::Override device;
};

}  // namespace

TEST_F(GameAudio, StartUpInstallsTheRunsEffectsAndPianosAndTheyReachTheOutput) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        platform::SimulatedPlatform sim;
        StartupWorld game;
        engine::Audio& audio = engine::Audio::of(game.world);
        engine::OfflineAudioOutput output;
        audio.setOutput(&output);
        ASSERT_FALSE(game.setup->failed());
        ASSERT_EQ(ISoundEffects::Current(), game.setup->_soundEffects.get());
        ASSERT_NE(INotePlayer::Current(), nullptr);
        float db = 1;
        for (const char* p : {"MasterVolume", "MusicVolume", "SfxVolume", "BgMusicVolume", "MuffledPianoVol"}) {
            SCOPED_TRACE(p);
            ASSERT_TRUE(audio.mixer().getFloat(p, db));
            EXPECT_EQ(db, 0.f);  // full volume settings
        }
        EXPECT_TRUE(audio.mixer().has("Lowpass"));

        game.world.step(0.02f);  // the effects' first update
        ISoundEffects::Current()->PlayGridPop({0, 1.6f, 0.5f});
        EXPECT_TRUE(game.setup->_soundEffects->SourceOf(AudioClipName::GridPop)->isPlaying());
        INotePlayer::Current()->PlayNote("C4", PlayNoteOptions{});
        EXPECT_EQ(game.setup->piano->soundingNotes(), 1);
        const std::size_t from = output.frameCount();
        for (int i = 0; i < 10; ++i) game.world.step(0.02f);
        EXPECT_GT(audiokit::rms(output.channel(0, from)), 0.01f);
        audio.setOutput(nullptr);
    }
    EXPECT_EQ(ISoundEffects::Current(), nullptr);
    EXPECT_EQ(INotePlayer::Current(), nullptr);
}
