// Recentring the rig, and the runtime's rig choice.
#include <gtest/gtest.h>

#include "core/framework/SceneFinder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "input/Player.h"
#include "input/RecenterWrapper.h"
#include "input/SdkSetup.h"
#include "platform/sim/SimulatedPlatform.h"

namespace {

struct RigWorld {
    platform::SimulatedPlatform sim;
    engine::World world;
    engine::SceneObject& root = world.createObject("Rig");
    engine::SceneObject& head = root.createChild("Head");
    Player* player = nullptr;

    RigWorld() {
        engine::SceneObject& finderObject = world.createObject("Finder");
        // The finder is kept inactive while its player is filled in and switched on last, so that
        // nothing looks it up half set.
        finderObject.setActive(false);
        SceneFinder& finder = finderObject.addComponent<SceneFinder>();
        player = &root.addComponent<Player>();
        player->cameraRig.root = &root.transform();
        player->cameraRig.head = &head.transform();
        finder._player = player;
        finderObject.setActive(true);
    }
};

}  // namespace

TEST(RecenterWrapper, PutsTheHeadAboveTheOriginLookingAlongWorldForward) {
    struct Case {
        const char* what;
        engine::Vector3 headLocal;
        engine::Quaternion headRotation;
    } cases[] = {
        {"turned and off centre", {0.4f, 1.7f, -0.3f}, engine::euler(10, 70, 0)},
        {"looking back", {-1.0f, 1.5f, 2.0f}, engine::euler(0, 180, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RigWorld w;
        // The rig starts moved and turned as well, so the result is right only if the rig's own
        // pose is reckoned with along with the head's.
        w.root.transform().setPositionAndRotation({3, 0, 1}, engine::euler(0, 25, 0));
        w.head.transform().setLocalPositionAndRotation(c.headLocal, c.headRotation);
        engine::log::Capture log;
        RecenterWrapper::Recenter();
        const engine::Vector3 head = w.head.transform().position();
        EXPECT_NEAR(head.x, 0.0f, 1e-4f);
        EXPECT_NEAR(head.z, 0.0f, 1e-4f);
        // Recentring leaves the height alone. The rig stands at y = 0 and turns about the vertical
        // only, so the head's world height is its local one.
        EXPECT_NEAR(head.y, c.headLocal.y, 1e-4f);
        engine::Vector3 flat = w.head.transform().forward();
        // The first case also looks 10 degrees up or down, which recentring keeps, so only the
        // heading is compared. Once the flat vector has length one, z = 1 leaves nothing for x.
        flat.y = 0;
        flat = glm::normalize(flat);
        EXPECT_NEAR(flat.z, 1.0f, 1e-4f);
        EXPECT_TRUE(log.contains("[RecenterWrapper] Recentered environment"));
    }
}

TEST(RecenterWrapper, LookingStraightDownTurnsNothing) {
    RigWorld w;
    // At a pitch of 90 degrees the forward direction has no horizontal part, so there is no
    // heading to turn by. Normalizing it anyway could spin the rig at random.
    w.head.transform().setLocalPositionAndRotation({0.2f, 1.6f, 0.1f}, engine::euler(90, 0, 0));
    engine::log::Capture quiet;
    RecenterWrapper::Recenter();
    // Two unit quaternions with a dot product of 1 are the same rotation, here none at all.
    EXPECT_NEAR(glm::dot(w.root.transform().rotation(), engine::Quaternion(1, 0, 0, 0)), 1.0f, 1e-5f);
    // Recentring may still have shifted the rig to bring the head over the origin; this undoes the
    // shift, back to exactly zero.
    RecenterWrapper::ResetAdjustments();
    EXPECT_EQ(w.root.transform().localPosition(), engine::Vector3(0.0f));
}

TEST(SdkSetup, OnTheHeadsetMakersRuntimeTheOculusRigIsTheOneSwitchedOn) {
    // Declared before the world, so it is destroyed after it.
    platform::SimulatedPlatform sim;
    engine::World world;
    engine::SceneObject& holder = world.createObject("Sdk");
    // Inactive until the three rigs are assigned. Switching it on is what makes the choice, so the
    // log capture has to begin before that too.
    holder.setActive(false);
    SdkSetup& sdk = holder.addComponent<SdkSetup>();
    engine::SceneObject& oculus = world.createObject("Oculus");
    engine::SceneObject& steam = world.createObject("Steam");
    engine::SceneObject& mock = world.createObject("Mock");
    sdk.oculusCameraRig.root = &oculus.transform();
    sdk.steamVrCameraRig.root = &steam.transform();
    sdk.mockVrCameraRig.root = &mock.transform();
    engine::log::Capture log;
    holder.setActive(true);
    EXPECT_TRUE(sdk.IsChosen());
    // The chosen rig is handed out and is the only one of the three left active; two active rigs
    // would mean two sets of cameras.
    EXPECT_EQ(sdk.GetRig().root.get(), &oculus.transform());
    EXPECT_TRUE(oculus.activeSelf());
    EXPECT_FALSE(steam.activeSelf());
    EXPECT_FALSE(mock.activeSelf());
    EXPECT_TRUE(log.contains("Setting up OVR camerarig"));
}
