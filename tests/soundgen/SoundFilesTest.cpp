// The packaged sound effects are what the generator makes: regenerating them changes no
// byte, and every clip of the table decodes as a short, unclipped sound that ends in silence.
#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/soundgen/SoundGenerator.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "tests/support/GeneratedFiles.h"

namespace {

const std::filesystem::path kPackaged = std::filesystem::path(TESS_SOURCE_DIR) / "resources";

}  // namespace

TEST(SoundFiles, RegeneratingTheEffectsChangesNoByte) {
    const tess::ScratchFolder scratch("tess_soundgen");
    std::string error;
    ASSERT_TRUE(soundgen::writeAll(scratch.path(), error)) << error;
    // nine clips and the table
    EXPECT_EQ(tess::expectSameFiles(scratch.path(), kPackaged, "run soundgen from the repository root"), 10);
}

TEST(SoundFiles, EveryClipOfTheTableIsShortUnclippedAndEndsInSilence) {
    engine::Resources::setRoots({kPackaged});
    const engine::Json table = engine::Json::parse(tess::readFile(kPackaged / "Sounds" / "SoundEffects.json"));
    ASSERT_EQ(table["clips"].size(), 9u);
    for (const auto& entry : table["clips"]) {
        SCOPED_TRACE(entry.dump());
        const auto clip = engine::AudioClip::load(entry["clip"].get<std::string>());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->frequency(), 48000);
        EXPECT_GT(clip->length(), 0.03f);
        EXPECT_LT(clip->length(), 1.f);
        float peak = 0;
        for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.81f);
        EXPECT_EQ(clip->data().back(), 0.f);
        EXPECT_EQ(entry["mixer"], "Sfx");
    }
}
