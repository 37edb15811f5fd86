// The packaged sound effects are what the generator makes: regenerating them changes no
// byte, and every clip of the table decodes as a short, unclipped sound that ends in silence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/soundgen/SoundGenerator.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace {

const std::filesystem::path kPackaged = std::filesystem::path(TESS_SOURCE_DIR) / "resources";

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(SoundFiles, RegeneratingTheEffectsChangesNoByte) {
    const auto scratch = std::filesystem::temp_directory_path() / ("tess_soundgen_" + std::to_string(::getpid()));
    std::string error;
    ASSERT_TRUE(soundgen::writeAll(scratch, error)) << error;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "Sounds")) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto packaged = kPackaged / "Sounds" / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(packaged)) << "run soundgen from the repository root";
        EXPECT_TRUE(readFile(entry.path()) == readFile(packaged)) << "run soundgen from the repository root";
        ++files;
    }
    EXPECT_EQ(files, 10);  // nine clips and the table
    std::filesystem::remove_all(scratch);
}

TEST(SoundFiles, EveryClipOfTheTableIsShortUnclippedAndEndsInSilence) {
    engine::Resources::setRoots({kPackaged});
    const engine::Json table = engine::Json::parse(readFile(kPackaged / "Sounds" / "SoundEffects.json"));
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
