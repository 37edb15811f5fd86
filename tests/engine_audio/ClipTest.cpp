/*
 * Writes small stereo files with libsndfile and loads them back through AudioClip, comparing rate,
 * length, channels and sample values. The fixture makes a temporary folder the resource root
 * before each test and removes it afterwards, so clips are named relative to it, as in
 * "Sounds/a.wav". A clip that cannot be loaded must come back null with an error in the log.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

struct ClipFiles : ::testing::Test {
    // The process id keeps test processes that run side by side from deleting each other's files.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("tess_clips_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(root / "Sounds");
        Resources::setRoots({root});
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // A stereo file of 1000 frames: left ramps up, right is minus left.
    void write(const std::string& name, int format) {
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 2;
        info.format = format;
        SNDFILE* f = sf_open((root / "Sounds" / name).c_str(), SFM_WRITE, &info);
        // A fatal failure here leaves only write(), not the calling test. With no handle to ask,
        // sf_strerror(nullptr) gives the reason the open failed.
        ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
        // Two interleaved floats per frame. The ramp stays below 0.5, and frame 500 holds 500/2000
        // = 0.25 on the left and -0.25 on the right, so swapped channels would show up.
        std::vector<float> data(2000);
        for (int i = 0; i < 1000; ++i) {
            data[2 * i] = i / 2000.f;
            data[2 * i + 1] = -i / 2000.f;
        }
        // Counts frames, not floats: 1000 for the 2000 values.
        sf_writef_float(f, data.data(), 1000);
        sf_close(f);
    }
};

}  // namespace

TEST_F(ClipFiles, WavFlacAndOggDecodeWithRateLengthAndChannels) {
    struct Case {
        const char* file;
        int format;
        float tolerance;
    };
    // Float WAV must match exactly. A 16-bit step is 1/32768, about 0.00003, which fits in 1e-4,
    // while Vorbis is lossy and needs a wide margin.
    for (const Case& c : {Case{"a.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.f},
                          Case{"b.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1e-4f},
                          Case{"c.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.05f}}) {
        SCOPED_TRACE(c.file);
        write(c.file, c.format);
        auto clip = AudioClip::load(std::string("Sounds/") + c.file);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->samples(), 1000);
        EXPECT_NEAR(clip->length(), 1000.f / 22050.f, 1e-6f);
        const std::vector<float> first = clip->firstChannel();
        ASSERT_EQ(first.size(), 1000u);
        EXPECT_NEAR(first[500], 0.25f, c.tolerance);
        EXPECT_NEAR(clip->sample(500, 1), -0.25f, c.tolerance);
    }
}

TEST_F(ClipFiles, AMissingOrUndecodableClipIsNullAndLogsItsPath) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(root / "Sounds" / "bad.wav") << "not a sound file at all";
    log::Capture capture;
    EXPECT_EQ(AudioClip::load("Sounds/missing"), nullptr);
    EXPECT_EQ(AudioClip::load("Sounds/bad"), nullptr);
    EXPECT_EQ(capture.count(log::Level::Error), 2u);
    EXPECT_TRUE(capture.contains("[AudioClip] Clip not found: Sounds/missing"));
    EXPECT_TRUE(capture.contains("[AudioClip] Clip could not be decoded: Sounds/bad"));
}
