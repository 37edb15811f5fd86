// Volumes to the mixer: decibels from the linear setting, clamped so that silence is
// -80 dB and nothing is louder than full; every command applies, stores and reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RecordingTracker.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/models/SettingsModel.h"
#include "core/settings/VolumeService.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PersistentData.h"

namespace {

// Follows a volume from its linear setting through VolumeService to the mixer, and checks the
// decibels, events and log text on the way. World exposes the three mixer parameters, creates the
// service as a component and gives it the mixer, but leaves Setup to the tests so that they can
// alter settings first. Setup applies the volumes at once, and the first world step applies them
// again.
struct World {
    engine::TempPersistentData folder;
    engine::World world;
    TrackerScope analytics;
    engine::AudioMixer mixer;
    SettingsModel settings;
    VolumeService* service = nullptr;
    World() {
        for (const char* p : {"MasterVolume", "SfxVolume", "MusicVolume"})
            mixer.expose(p, engine::AudioMixer::Unit::Decibels, 0.0f);
        service = &world.createObject("Volume").addComponent<VolumeService>();
        service->_mixer = &mixer;
    }
    float Db(const char* p) const {
        // Zero decibels is full volume, so an untouched v would look like a valid reading; pass
        // only names exposed in the constructor.
        float v = 0;
        mixer.getFloat(p, v);
        return v;
    }
};

TEST(VolumeService, MapsLinearVolumeToClampedDecibels) {
    struct Case {
        float volume, db;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The scale is 20 * log10(volume): 0.5 gives -6.0206 and 0.0001 gives exactly the floor of
    // -80. Zero and negative input have no finite logarithm and go to the floor, 4 would be about
    // +12 and is cut to 0, and NaN ends at full volume, not at silence.
    for (Case c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.0001f, -80.0f}, Case{0.0f, -80.0f},
                   Case{-3.0f, -80.0f}, Case{4.0f, 0.0f}, Case{inf, 0.0f}, Case{nan, 0.0f}}) {
        float db = VolumeService::ToDecibels(c.volume);
        EXPECT_TRUE(std::isfinite(db)) << c.volume;
        EXPECT_NEAR(db, c.db, 1e-3f) << c.volume;
    }
}

TEST(VolumeService, SetupAndStartApplyAllThreeVolumes) {
    World w;
    // Set before Setup, so the silence must be picked up from the model without any command.
    w.settings.musicVolume.Set(0.0f, false);  // a stored silence
    w.service->Setup(w.settings);
    EXPECT_FLOAT_EQ(w.Db("MasterVolume"), 0.0f);
    EXPECT_FLOAT_EQ(w.Db("MusicVolume"), -80.0f);
    EXPECT_EQ(w.analytics.sent().size(), 3u);
    w.world.step(0.016f);  // the start callback applies them once more
    ASSERT_EQ(w.analytics.sent().size(), 6u);
    // Entries 0 to 2 came from Setup, so the start's own events begin at index 3, in the order
    // master, sfx, music.
    EXPECT_EQ(w.analytics.sent()[3].name, "SetMasterVolume");
    EXPECT_EQ(w.analytics.sent()[4].name, "SetSfxVolume");
    EXPECT_EQ(w.analytics.sent()[5].name, "SetMusicVolume");
}

TEST(VolumeService, CommandSetsTheTargetVolume) {
    World w;
    w.service->Setup(w.settings);
    // Drops the three events from Setup; the world is never stepped here, so the start callback
    // adds none.
    w.analytics.sent().clear();
    engine::log::Capture log;
    // The target argument picks the volume, not the action's name: music drops to about -6 dB and
    // master stays at 0.
    Dispatcher::Dispatch(SetMasterVolumeAction(0.5f, VolumeTarget::music));
    EXPECT_FLOAT_EQ(w.settings.musicVolume.Get(), 0.5f);
    EXPECT_NEAR(w.Db("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(w.Db("MasterVolume"), 0.0f);
    ASSERT_EQ(w.analytics.sent().size(), 1u);
    EXPECT_EQ(w.analytics.sent()[0].name, "SetMusicVolume");
    EXPECT_FLOAT_EQ(w.analytics.sent()[0].properties["value"].get<float>(), 0.5f);
    EXPECT_TRUE(log.contains("[VolumeService] Setting Music Volume to 0.5, or log -6.0206"));

    Dispatcher::Dispatch(SetMasterVolumeAction(0.5f, VolumeTarget::music));  // the same value applies again
    EXPECT_EQ(w.analytics.sent().size(), 2u);
    // 7 matches no known target, so nothing is reported and the count stays at 2.
    Dispatcher::Dispatch(SetMasterVolumeAction(0.2f, static_cast<VolumeTarget>(7)));
    EXPECT_EQ(w.analytics.sent().size(), 2u);
    Dispatcher::Dispatch(SetMasterVolumeAction(0.0f, VolumeTarget::sfx));
    EXPECT_FLOAT_EQ(w.Db("SfxVolume"), -80.0f);
}

}  // namespace
