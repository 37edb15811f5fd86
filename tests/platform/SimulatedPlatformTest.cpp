/*
 * Checks how platforms are installed and removed. A SimulatedPlatform makes itself the target of
 * the static surfaces for as long as it lives, a nested one takes over until it ends, and with
 * none installed the surfaces throw. Permissions, SDK state, analytics and the record all belong
 * to the platform, so a new one starts without them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/World.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/headset/ControllerVibration.h"
#include "platform/headset/HeadsetManager.h"
#include "platform/headset/Permissions.h"
#include "platform/services/AnalyticsClients.h"
#include "platform/services/PlatformSdk.h"
#include "platform/services/StoreManager.h"
#include "platform/sim/SimulatedPlatform.h"
#include "platform/xr/XrDevices.h"

using namespace platform;

TEST(SimulatedPlatform, EachWorldRunsOnItsOwnPlatformAndStartsClean) {
    // The same steps run twice: the second pass would trip over anything the first had left
    // behind. The driver refers to the world and the headset, so it is declared last and destroyed
    // first.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        SimulatedPlatform sim;
        engine::World world;
        HeadsetFrameDriver driver(world, sim.headset());

        // Nothing the run before did shows.
        EXPECT_EQ(sim->frame(), 0u);
        EXPECT_FALSE(Permissions::hasPermission(ScenePermission));
        EXPECT_FALSE(PlatformSdk::isInitialized());
        EXPECT_FALSE(StoreManager::enabled());
        EXPECT_TRUE(AmplitudeClient::instance().sent().empty());
        EXPECT_TRUE(sim->recorded().vibrations.empty());
        EXPECT_TRUE(HeadsetManager::isUserPresent());

        int unmounts = 0;
        auto connection = HeadsetManager::headsetUnmounted().subscribe([&] { ++unmounts; });
        sim->grantPermission(ScenePermission);
        PlatformSdk::initializeAsync({});
        StoreManager::setEnabled(true);
        AmplitudeClient::instance().logEvent("Played");
        ControllerVibration::setControllerVibration(0.5f, 0.5f, ControllerMask::Right);
        sim->takeOff();
        // One world step is one headset update, which is enough both to deliver the unmount and to
        // complete the initialisation.
        world.step(0.016f);

        EXPECT_EQ(sim->frame(), 1u) << "the world's frames drive this run's headset";
        EXPECT_EQ(unmounts, 1);
        EXPECT_FALSE(HeadsetManager::isUserPresent());
        EXPECT_TRUE(PlatformSdk::isInitialized());
        EXPECT_EQ(AmplitudeClient::instance().sent().size(), 1u);
    }
}

TEST(SimulatedPlatform, ANestedPlatformStandsInUntilItEnds) {
    SimulatedPlatform outer;
    AmplitudeClient::instance().logEvent("Outer");
    {
        HeadsetConfig config;
        config.headsetType = HeadsetType::Quest2;
        SimulatedPlatform inner(config);
        EXPECT_EQ(HeadsetManager::systemHeadsetType(), HeadsetType::Quest2);
        EXPECT_TRUE(AmplitudeClient::instance().sent().empty());
    }
    EXPECT_EQ(HeadsetManager::systemHeadsetType(), HeadsetType::Quest3);
    // The outer platform was set aside and not rebuilt: its one event is still there, and nothing
    // from the inner platform was added.
    EXPECT_EQ(AmplitudeClient::instance().sent().size(), 1u);
}

TEST(SimulatedPlatform, SurfacesUsedWithNothingInstalledThrow) {
    // This test builds no platform, so it also relies on earlier tests having removed theirs. The
    // calls are wrapped in functions so that the throw happens inside EXPECT_THROW.
    const std::function<void()> calls[] = {
        [] { HeadsetManager::hasInputFocus(); },
        [] { XrDevices::deviceAtNode(XrNode::Head).isValid(); },
        [] { Permissions::hasPermission(ScenePermission); },
        [] { PlatformSdk::isInitialized(); },
        [] { StoreManager::initialized(); },
        [] { AmplitudeClient::instance(); },
    };
    for (const auto& call : calls) EXPECT_THROW(call(), std::logic_error);
}
