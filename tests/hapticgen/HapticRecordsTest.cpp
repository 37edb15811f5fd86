// The packaged haptics records are what the generator makes: regenerating them changes no
// byte, and each reads as a record of short vibrations within the controllers' range.
#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/hapticgen/HapticGenerator.h"
#include "engine/io/Resources.h"
#include "input/HapticClips.h"
#include "tests/support/GeneratedFiles.h"

namespace {

const std::filesystem::path kPackaged = std::filesystem::path(TESS_SOURCE_DIR) / "resources";

}  // namespace

TEST(HapticRecords, RegeneratingThemChangesNoByte) {
    const tess::ScratchFolder scratch("tess_hapticgen");
    std::string error;
    ASSERT_TRUE(hapticgen::writeAll(scratch.path(), error)) << error;
    EXPECT_EQ(tess::expectSameFiles(scratch.path(), kPackaged, "run hapticgen from the repository root"), 3);
}

TEST(HapticRecords, EachRecordReadsAsShortVibrationsWithinRange) {
    engine::Resources::setRoots({kPackaged});
    for (const char* name : {"HapticClipsAndroid", "HapticClipsPC", "HapticClipsOpenVr"}) {
        SCOPED_TRACE(name);
        const auto clips = HapticClips::Load(name);
        ASSERT_NE(clips, nullptr);
        for (HapticType type : {HapticType::tap, HapticType::hardTap, HapticType::tapTap, HapticType::fadeShort}) {
            SCOPED_TRACE(static_cast<int>(type));
            const HapticProfile& p = clips->GetProfile(type);
            EXPECT_GT(p.duration, 0.01f);
            EXPECT_LE(p.duration, 0.5f);
            float peak = 0;
            for (int i = 0; i <= 100; ++i) {
                const float a = p.amplitude.Evaluate(i / 100.f), f = p.frequency.Evaluate(i / 100.f);
                EXPECT_GE(a, 0.f);
                EXPECT_LE(a, 1.f);
                EXPECT_GE(f, 0.f);
                EXPECT_LE(f, 1.f);
                peak = std::max(peak, a);
            }
            EXPECT_GT(peak, 0.2f);
            // Clips are decoded only where they play.
            EXPECT_EQ(clips->GetClip(type).samples.empty(), !clips->useOVRHaptics);
        }
    }
    // The tap is the lightest, the hard tap the strongest at its start.
    const auto android = HapticClips::Load("HapticClipsAndroid");
    EXPECT_LT(android->GetProfile(HapticType::tap).amplitude.Evaluate(0),
              android->GetProfile(HapticType::hardTap).amplitude.Evaluate(0));
}
