/*
 * Checks the sound effects component: which sources it makes, when a call restarts a sound or is
 * skipped, how the pitch is drawn, where a spatial effect is heard and what happens without a
 * source or a clip. Effects loads the packaged table and steps the world once, because the sources
 * appear on the component's first update. The last test builds its own world, to reach the state
 * before that update and to load a table with bad entries.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "audio/SoundEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "tests/engine_audio/AudioKit.h"

namespace {

// The packaged effects, played through an "Sfx" group, rendered offline.
struct Effects : audiokit::OfflineWorld {
    // As a member it is set up before the constructor body runs, so the group is in the mixer when
    // Load gets a table that names it.
    engine::AudioMixerGroup& sfx = audio.mixer().addGroup("Sfx");
    SoundEffects& effects = world.createObject("SoundEffects").addComponent<SoundEffects>();
    Effects() {
        // The roots come first, since the table and its clips are read through them.
        engine::Resources::setRoots({std::filesystem::path(TESS_SOURCE_DIR) / "resources"});
        effects.soundEffects = TessorinSoundEffects::Load(TessorinSoundEffects::ResourcePath, audio.mixer());
        world.step(0.01f);  // first update: the sources
    }
    // Dereferences without a check, so it needs a name that is in the table and a world that has
    // been stepped.
    engine::AudioSource& source(AudioClipName name) { return *effects.SourceOf(name); }
};

}  // namespace

TEST(SoundEffects, EachClipNameGetsASourceNamedAfterItInTheTablesGroup) {
    Effects e;
    // Goes through the enum by number, so its values must run from 0 to AudioClipNameCount - 1
    // without gaps. A name added without a table entry fails here.
    for (int i = 0; i < AudioClipNameCount; ++i) {
        const auto name = static_cast<AudioClipName>(i);
        SCOPED_TRACE(std::string(AudioClipNameToString(name)));
        engine::AudioSource* s = e.effects.SourceOf(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->object().name(), AudioClipNameToString(name));
        EXPECT_EQ(s->transform().parent(), &e.effects.transform());
        EXPECT_EQ(s->outputGroup(), &e.sfx);
        ASSERT_NE(s->clip(), nullptr);
    }
}

TEST(SoundEffects, APopWhileOneSoundsIsSkippedAndATapRestarts) {
    Effects e;
    e.effects.PlayGridPop({0, 0, 1});
    e.effects.PlayHoverTap({0, 0, 1});
    e.run(0.02f);
    // Asking for both again 0.02 s in makes the two rules show in the playback position: the pop
    // stays at 0.02 s, the tap is back at 0.
    e.effects.PlayGridPop({1, 0, 1});
    e.effects.PlayHoverTap({1, 0, 1});
    EXPECT_NEAR(e.source(AudioClipName::GridPop).time(), 0.02f, 1e-3f);  // the first one goes on
    EXPECT_EQ(e.source(AudioClipName::HoverTap).time(), 0.f);             // started again
    EXPECT_TRUE(e.source(AudioClipName::HoverTap).isPlaying());
    // Once the pop has ended, the next one plays.
    e.run(e.source(AudioClipName::GridPop).clip()->length());
    // The run covered the whole clip length on top of the 0.02 s already played, so the pop is
    // past its end.
    EXPECT_FALSE(e.source(AudioClipName::GridPop).isPlaying());
    e.effects.PlayGridPop({0, 0, 1});
    EXPECT_TRUE(e.source(AudioClipName::GridPop).isPlaying());
}

TEST(SoundEffects, PitchVariesWithinItsRangeAndShiftsAddToIt) {
    Effects e;
    // With a fixed seed the draws repeat from run to run, so the check on their spread cannot fail
    // by chance.
    engine::service<engine::Random>().seed(5);
    struct Case {
        const char* what;
        EffectOptions options;
        float lo, hi;
    };
    // Sets no pitchRange, so the default applies: the expected 0.85 to 1.15 is 1 plus or minus
    // 0.15.
    EffectOptions snap;
    snap.forcePlay = true;
    snap.addPitchVariation = true;
    EffectOptions removeVoxel;  // the editor's remove sound: the pop lowered by 0.3
    removeVoxel.forcePlay = true;
    removeVoxel.addPitchVariation = true;
    removeVoxel.pitchRange = 0.05f;
    removeVoxel.addPitchShift = true;
    // The centre moves to 1 - 0.3 = 0.7, and the range of 0.05 around it gives the expected 0.65
    // to 0.75.
    removeVoxel.pitchShift = -0.3f;
    removeVoxel.volume = 0.5f;
    for (const Case& c : {Case{"snap", snap, 0.85f, 1.15f}, Case{"remove", removeVoxel, 0.65f, 0.75f}}) {
        SCOPED_TRACE(c.what);
        // Both start beyond any expected pitch, so the first draw replaces them.
        float lo = 9, hi = -9;
        for (int i = 0; i < 200; ++i) {
            e.effects.Play(AudioClipName::SnapOnGrid, c.options);
            const float p = e.source(AudioClipName::SnapOnGrid).pitch();
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
        EXPECT_GE(lo, c.lo - 1e-6f);
        EXPECT_LE(hi, c.hi + 1e-6f);
        // The draws must span more than 0.24 of the 0.3 for snap and 0.08 of the 0.1 for remove,
        // so a variation that is zero or goes one way only fails.
        EXPECT_GT(hi - lo, 0.8f * (c.hi - c.lo));  // the whole range is used
        EXPECT_EQ(e.source(AudioClipName::SnapOnGrid).volume(), c.options.volume);
    }
}

TEST(SoundEffects, ASpatialEffectSoundsFromItsPositionAndReachesTheOutput) {
    Effects e;
    e.effects.PlayCollision({3, 0, 0}, 0.6f);
    engine::AudioSource& s = e.source(AudioClipName::Collision);
    EXPECT_TRUE(s.spatial());
    EXPECT_EQ(s.transform().position(), engine::Vector3(3, 0, 0));
    EXPECT_EQ(s.volume(), 0.6f);
    e.run(0.05f);
    EXPECT_GT(audiokit::peak(e.output.channel(1)), 5 * audiokit::peak(e.output.channel(0)));  // on the right
}

TEST(SoundEffects, BeforeTheFirstUpdateOrWithoutAClipNothingPlays) {
    audiokit::OfflineWorld w;
    auto& effects = w.world.createObject("SoundEffects").addComponent<SoundEffects>();
    // Starts before Load so that the load errors are caught, and stays on to show that playing
    // adds none.
    engine::log::Capture capture;
    // The first entry has a known name but a clip that does not exist: it still gets a source,
    // which does not play. The second has an unknown name and is skipped. Each logs one error.
    std::string table = R"({"clips":[{"clipName":"GridPop","clip":"Sounds/NoSuchClip","mixer":"Sfx"},)"
                        R"({"clipName":"Bang","clip":"Sounds/GridPop"}]})";
    effects.PlayGridPop({0, 0, 0});  // no sources yet
    EXPECT_EQ(effects.SourceOf(AudioClipName::GridPop), nullptr);

    const auto dir = std::filesystem::temp_directory_path() / ("tess_fx_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Sounds");
    std::ofstream(dir / "Sounds" / "Table.json") << table;
    engine::Resources::setRoots({dir});
    effects.soundEffects = TessorinSoundEffects::Load("Sounds/Table", w.audio.mixer());
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(capture.contains("[AudioClip] Clip not found: Sounds/NoSuchClip"));
    EXPECT_TRUE(capture.contains("[TessorinSoundEffects] Skipped entry \"Bang\""));
    EXPECT_EQ(capture.count(engine::log::Level::Error), 2u);

    w.world.step(0.01f);
    effects.PlayGridPop({0, 0, 0});
    effects.PlayHoverTap({0, 0, 0});  // not in the table
    EXPECT_FALSE(effects.SourceOf(AudioClipName::GridPop)->isPlaying());
    EXPECT_EQ(effects.SourceOf(AudioClipName::HoverTap), nullptr);
    EXPECT_EQ(capture.count(engine::log::Level::Error), 2u);  // logged once, at load
}
