// Headset and runtime detection: the headset type the runtime reports decides the model,
// the controller names are only logged.
#include <gtest/gtest.h>

#include <string>

#include "core/headset/VrUtils.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "platform/sim/SimulatedPlatform.h"

using platform::HeadsetType;

namespace {
// Only the headset type differs from a default config, so a row that fails points at the type and
// nothing else.
platform::HeadsetConfig WithType(HeadsetType type) {
    platform::HeadsetConfig c;
    c.headsetType = type;
    return c;
}
}  // namespace

// The table pairs each type with one model. RiftS, None and a bare 12345 cast to the enum expect
// HMD::quest as well, so a type without a Quest model of its own falls back instead of failing.
TEST(VrUtils, TheSystemHeadsetTypeMapsToAQuestModel) {
    struct Case {
        HeadsetType type;
        HMD hmd;
        bool colorPassthrough;
    } cases[] = {
        {HeadsetType::Quest, HMD::quest, false},
        {HeadsetType::Quest2, HMD::quest2, false},
        {HeadsetType::LinkQuest, HMD::quest2, false},  // a Quest 1 over Link reads as a Quest 2
        {HeadsetType::LinkQuest2, HMD::quest2, false},
        {HeadsetType::QuestPro, HMD::cambria, true},
        {HeadsetType::LinkQuestPro, HMD::cambria, true},
        {HeadsetType::Quest3, HMD::quest3, true},
        {HeadsetType::LinkQuest3, HMD::quest3, true},
        {HeadsetType::None, HMD::quest, false},
        {HeadsetType::RiftS, HMD::quest, false},
        {static_cast<HeadsetType>(12345), HMD::quest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Locals are destroyed in reverse order: the run ends first, then the log capture, then
        // the platform the run was using. Keep the platform declared first.
        platform::SimulatedPlatform sim(WithType(c.type));
        engine::log::Capture quiet;
        engine::World run;  // each case a run of its own
        EXPECT_EQ(VrUtils::GetHmd(), c.hmd);
        // The SDK, the Oculus flag and hand tracking expect the same answer in every row, even for
        // None and 12345; just the model and colour passthrough vary with the type.
        EXPECT_EQ(VrUtils::GetSDK(), SDK::oculus);
        EXPECT_TRUE(VrUtils::IsOculusHmd());
        EXPECT_TRUE(VrUtils::SupportsHandTracking());
        EXPECT_EQ(VrUtils::SupportsColorPassthrough(), c.colorPassthrough);
    }
}

// The first row fixes the order of the name checks: "Oculus Index Thing" contains both "Oculus"
// and "Index", and must give link, not index.
TEST(VrUtils, TheLastControllerNameGuessesAHeadsetFirstMatchWinning) {
    struct Case {
        const char* name;
        HMD guess;
    } cases[] = {
        {"Oculus Index Thing", HMD::link},
        {"Valve Index Controller", HMD::index},
        {"HTC Vive Controller", HMD::vive},
        {"Windows Motion Controller", HMD::wmr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::HeadsetConfig config;
        // The headset type keeps its default in all rows, so this name is the one input that can
        // change the guess.
        config.rightControllerName = c.name;
        platform::SimulatedPlatform sim(config);
        engine::log::Capture log;
        engine::World run;
        // The log capture has to exist before this call, because the "Controller found" line is
        // written while it runs.
        VrUtils::Initialize();
        EXPECT_EQ(VrUtils::DetectedHmd(), c.guess);
        EXPECT_TRUE(log.contains(std::string("[VrUtils] Controller found: ") + c.name));
        EXPECT_EQ(VrUtils::GetControllerRaw(), c.name);
    }
}

TEST(VrUtils, InitializeLogsWhatItFoundOnce) {
    platform::SimulatedPlatform sim(WithType(HeadsetType::None));
    engine::log::Capture log;
    // The second call must leave no further line behind.
    VrUtils::Initialize();
    VrUtils::Initialize();
    std::size_t lines = 0;
    for (const auto& line : log.lines())
        if (line.text.find("[VrUtils] Initialized - on start found HMD: quest - SDK: oculus") != std::string::npos) ++lines;
    // A count of 0 would mean the text changed, and 2 that the second call logged again.
    EXPECT_EQ(lines, 1u);
}

TEST(VrUtils, AHeadsetIsPresentWhenItsHeadDeviceAnswersWhateverItSays) {
    {
        // The inner block ends this platform before the one without a headset is built, so the two
        // never exist together.
        platform::SimulatedPlatform sim;
        sim->takeOff();  // the presence value is false, but it can be read
        sim->update();
        EXPECT_TRUE(VrUtils::HmdPresent());
        EXPECT_TRUE(VrUtils::XrNodeTracked(platform::XrNode::Head));
    }
    platform::HeadsetConfig none;
    none.headsetPresent = false;
    platform::SimulatedPlatform sim(none);
    sim->update();
    EXPECT_FALSE(VrUtils::HmdPresent());
    // rfind with start 0 can match only at the very beginning, so a result of 0 means the text
    // starts with this prefix; what follows it is left open.
    EXPECT_EQ(VrUtils::GetHmdRaw().rfind("SystemInfo.graphicsDeviceName: ", 0), 0u);
}
