// The platform user service writes only the user's name and id, and only what the
// platform allowed; the platform set-up picks render scale and quality per headset.
#include <gtest/gtest.h>

#include "flows/platform/OculusPlatformService.h"
#include "flows/platform/PlatformSetup.h"
#include "flows/platform/TagSetup.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "core/headset/VrUtils.h"
#include "menus/ReadableTip.h"
#include "platform/sim/SimulatedPlatform.h"
#include "platform/xr/XrDevices.h"

namespace {

struct UserCase {
    const char* what;
    platform::AccountAgeCategory age;
    std::string oculusId;
    bool ageFails, userFails;
    std::string name;
    std::uint64_t id;
    const char* logLine;
};

}  // namespace

TEST(OculusPlatformService, WritesTheUserOnlyAsFarAsThePlatformAllows) {
    const std::uint64_t simId = platform::PlatformScript{}.user.id;
    const UserCase cases[] = {
        {"adult", platform::AccountAgeCategory::Ad, "sim_player", false, false, "sim_player", simId,
         "[OculusPlatformService] Retrieved userinfo UserID: "},
        {"child", platform::AccountAgeCategory::Ch, "sim_player", false, false, "Unknown", 0,
         "[OculusPlatformService] User was younger than 13. Did not request username"},
        {"no user name", platform::AccountAgeCategory::Tn, "", false, false, "Unknown", simId,
         "[OculusPlatformService] User age category found: Tn (tn)"},
        {"age fails", platform::AccountAgeCategory::Ad, "sim_player", true, false, "Unknown", 0,
         "[OculusPlatformService] Received get user age category error"},
        {"user fails", platform::AccountAgeCategory::Ad, "sim_player", false, true, "Unknown", 0,
         "[OculusPlatformService] Received get user error"},
    };
    for (const UserCase& c : cases) {
        platform::SimulatedPlatform headset;
        headset.store().script().ageCategory = c.age;
        headset.store().script().user.oculusId = c.oculusId;
        headset.store().script().ageRequestFails = c.ageFails;
        headset.store().script().userRequestFails = c.userFails;
        engine::log::Capture log;
        State state;
        OculusPlatformService service(state);
        for (int i = 0; i < 10; ++i) headset->update(0.02f);
        EXPECT_EQ(state.userModel.userName(), c.name) << c.what;
        EXPECT_EQ(state.userModel.id(), c.id) << c.what;
        EXPECT_TRUE(log.contains(c.logLine)) << c.what;
        EXPECT_TRUE(platform::PlatformSdk::isInitialized()) << c.what;
    }
}

TEST(OculusPlatformService, AnSdkThatCannotStartIsLogged) {
    platform::SimulatedPlatform headset;
    headset.store().script().initializationThrows = true;
    engine::log::Capture log;
    State state;
    OculusPlatformService service(state);
    headset->update(0.02f);
    EXPECT_TRUE(log.contains(engine::log::Level::Error,
                             "[OculusPlatformService] Platform failed to initialize due to exception."));
    EXPECT_EQ(state.userModel.userName(), "unknown");
}

TEST(PlatformSpecificSetup, RenderScaleAndQualityFollowTheHeadset) {
    EXPECT_EQ(PlatformSpecificSetup::RenderScaleFor(true, 90.0f), 1.1f);
    EXPECT_EQ(PlatformSpecificSetup::RenderScaleFor(true, 120.0f), 1.0f);
    EXPECT_EQ(PlatformSpecificSetup::RenderScaleFor(false, 120.0f), 1.1f);

    struct Case {
        platform::HeadsetType type;
        float hz;
        float scale;
        int quality;
    } cases[] = {{platform::HeadsetType::Quest3, 120.0f, 1.0f, 0},
                 {platform::HeadsetType::Quest3, 72.0f, 1.1f, 0},
                 {platform::HeadsetType::Quest2, 90.0f, 1.1f, 0},
                 {platform::HeadsetType::Quest, 72.0f, 1.1f, 1}};
    for (const Case& c : cases) {
        platform::HeadsetConfig config;
        config.headsetType = c.type;
        config.displayFrequency = c.hz;
        platform::SimulatedPlatform headset(config);
        headset->update(0.02f);
        engine::log::Capture log;
        engine::World world;
        engine::SceneObject& light = world.createObject("Light");
        engine::SceneObject& desktop = world.createObject("DesktopUi");
        auto& setup = world.createObject("PlatformSpecificSetup").addComponent<PlatformSpecificSetup>();
        setup._mainLight = &light.addComponent<engine::Light>();
        setup._desktopUi = &desktop;
        world.step(0.02f);  // acts in its first frame
        EXPECT_FLOAT_EQ(platform::XrDevices::eyeTextureResolutionScale(), c.scale);
        EXPECT_EQ(engine::QualitySettings::level(), c.quality);
        EXPECT_EQ(light.getComponent<engine::Light>()->shadows, engine::LightShadows::Hard);
        EXPECT_FALSE(desktop.activeSelf());
        EXPECT_TRUE(log.contains(c.scale == 1.0f ? "[PlatformSpecificSetup] Set renderscale to 1"
                                                 : "[PlatformSpecificSetup] Set renderscale to 1.1"));
    }
}

TEST(TagSetup, LabelsPerBuildTypeAndAnUnknownTypeActsAsFull) {
    engine::Device::Override device;
    engine::Device::setAppVersion("2.1");
    engine::World world;
    auto& tags = world.createObject("Tags").addComponent<TagSetup>();
    auto& label = world.createObject("Label").addComponent<ReadableTip>();
    engine::SceneObject& soon = world.createObject("Soon");
    engine::SceneObject& bg = world.createObject("Background");
    tags.verionText = {&label};
    tags.comingSoonText = {&soon};
    tags.background = {&bg};
    struct Case {
        BuildType type;
        const char* text;
        bool soon;
    } cases[] = {{BuildType::earlyAccess, "Early Access v2.1", true},
                 {BuildType::demo, "Demo v2.1", true},
                 {BuildType::testing, "TestBuild v2.1", true},
                 {BuildType::full, "Alpha v2.1", false},
                 {static_cast<BuildType>(9), "Alpha v2.1", false}};
    for (const Case& c : cases) {
        DataSet data;
        data.buildType = c.type;
        tags.Setup(data);
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(soon.activeSelf(), c.soon);
    }
    EXPECT_FALSE(bg.activeSelf());
}
