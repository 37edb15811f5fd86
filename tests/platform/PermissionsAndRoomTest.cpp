/*
 * Checks the headset services that answer later: permission requests, loading the room model and
 * capturing a room. A test sets or scripts the outcome, makes the request, and sees the result
 * only after update(), through callbacks or SceneManager events. What was granted or captured then
 * stays known to that headset. The wall geometry of RoomLayout::rectangle is checked on its own,
 * without a platform.
 */
#include <gtest/gtest.h>

#include "platform/headset/Permissions.h"
#include "platform/headset/RoomScene.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

namespace {
// Turns the three possible answers into text, so one vector shows which callback fired and for
// which permission. The handlers write to this object's vector, so they must not run once it has
// gone.
struct Answers {
    std::shared_ptr<PermissionCallbacks> callbacks = std::make_shared<PermissionCallbacks>();
    std::vector<std::string> seen;
    Answers() {
        callbacks->permissionGranted.subscribe([this](const std::string& n) { seen.push_back("granted " + n); });
        callbacks->permissionDenied.subscribe([this](const std::string& n) { seen.push_back("denied " + n); });
        callbacks->permissionDeniedAndDontAskAgain.subscribe(
            [this](const std::string& n) { seen.push_back("never " + n); });
    }
};
const std::string kScene(ScenePermission);
}  // namespace

TEST(Permissions, RequestWaitsForTheAnswerThenGrants) {
    SimulatedPlatform sim;
    EXPECT_FALSE(Permissions::hasPermission(ScenePermission));
    Answers answers;
    Permissions::requestPermission(ScenePermission, answers.callbacks);
    sim->update();
    EXPECT_TRUE(answers.seen.empty()) << "the player has not answered";
    sim->answerPermission(ScenePermission, PermissionAnswer::Grant);
    EXPECT_TRUE(answers.seen.empty()) << "answers arrive with a frame";
    sim->update();
    EXPECT_EQ(answers.seen, std::vector<std::string>{"granted " + kScene});
    EXPECT_TRUE(Permissions::hasPermission(ScenePermission));
    EXPECT_EQ(sim->recorded().permissionRequests, std::vector<std::string>{kScene});
}

TEST(Permissions, ScriptedAnswersDenyAndNeverAskAgain) {
    SimulatedPlatform sim;
    Answers answers;
    // With the answer scripted beforehand no answerPermission() call is needed, yet the callback
    // still waits for the update.
    sim->setPermissionAnswer(ScenePermission, PermissionAnswer::Deny);
    Permissions::requestPermission(ScenePermission, answers.callbacks);
    EXPECT_TRUE(answers.seen.empty());
    sim->update();
    EXPECT_EQ(answers.seen, std::vector<std::string>{"denied " + kScene});
    EXPECT_FALSE(Permissions::hasPermission(ScenePermission));

    answers.seen.clear();
    sim->setPermissionAnswer(ScenePermission, PermissionAnswer::DenyAndDontAskAgain);
    Permissions::requestPermission(ScenePermission, answers.callbacks);
    sim->update();
    // The script no longer gives an answer, so the second "never" can only come from the refusal
    // that the headset remembered.
    sim->setPermissionAnswer(ScenePermission, PermissionAnswer::None);
    Permissions::requestPermission(ScenePermission, answers.callbacks);
    sim->update();
    EXPECT_EQ(answers.seen, (std::vector<std::string>{"never " + kScene, "never " + kScene}))
        << "once refused for good, later requests are refused at once";
}

TEST(Permissions, DroppedCallbacksHearNothingAndPregrantedIsGranted) {
    SimulatedPlatform sim;
    {
        // The request is still open when this block ends and the callbacks are released. If the
        // platform kept them alive, the handler would write into a destroyed vector. The grant
        // itself must take effect all the same.
        Answers gone;
        Permissions::requestPermission(ScenePermission, gone.callbacks);
    }
    sim->answerPermission(ScenePermission, PermissionAnswer::Grant);
    sim->update();  // must not touch the dropped callbacks
    EXPECT_TRUE(Permissions::hasPermission(ScenePermission));

    SimulatedPlatform fresh;
    // The fresh platform is now the installed one, so the grant made on the first one does not
    // count here. A direct grant needs no request and covers just the permission it names.
    fresh->grantPermission(ScenePermission);
    EXPECT_TRUE(Permissions::hasPermission(ScenePermission));
    EXPECT_FALSE(Permissions::hasPermission("android.permission.CAMERA"));
}

TEST(RoomScene, LoadFindsTheKnownRoomOnALaterFrame) {
    SimulatedPlatform sim;
    int loaded = 0, none = 0;
    // The returned connections are not kept and the handlers still run, so letting a connection go
    // does not end the subscription.
    SceneManager::sceneModelLoadedSuccessfully().subscribe([&] { ++loaded; });
    SceneManager::noSceneModelToLoad().subscribe([&] { ++none; });

    ASSERT_TRUE(SceneManager::loadSceneModel());
    EXPECT_FALSE(SceneManager::loadSceneModel()) << "one load at a time";
    sim->update();
    EXPECT_EQ(none, 1);
    EXPECT_EQ(SceneManager::roomLayout(), nullptr);

    RoomLayout room = RoomLayout::rectangle(4.0f, 3.0f, 2.5f);
    room.furniture.push_back({{{1.0f, 0.0f, 0.5f}, {1, 0, 0, 0}}, {1.2f, 0.75f, 0.6f}, "TABLE"});
    sim->loadRoom(room);
    ASSERT_TRUE(SceneManager::loadSceneModel());
    // loadRoom() only makes the room known to the headset. The game sees a layout once its own
    // load has completed.
    EXPECT_EQ(SceneManager::roomLayout(), nullptr);
    sim->update();
    EXPECT_EQ(loaded, 1);
    const RoomLayout* layout = SceneManager::roomLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->walls.size(), 4u);
    ASSERT_EQ(layout->furniture.size(), 1u);
    EXPECT_EQ(layout->furniture[0].label, "TABLE");
    // Three loads were asked for, but the one refused while another was running is not counted.
    // The load that found no room is.
    EXPECT_EQ(sim->recorded().sceneModelLoads, 2);
}

TEST(RoomScene, RectangleWallsFaceInAndChainEndToEnd) {
    const RoomLayout room = RoomLayout::rectangle(4.0f, 3.0f, 2.5f);
    ASSERT_EQ(room.walls.size(), 4u);
    for (std::size_t i = 0; i < room.walls.size(); ++i) {
        const ScenePlane& wall = room.walls[i];
        // The index wraps, so wall 3 is compared with wall 0 and the loop of walls must close.
        const ScenePlane& next = room.walls[(i + 1) % room.walls.size()];
        EXPECT_FLOAT_EQ(wall.height, 2.5f);
        // The room is centred on the origin, so a wall's position points outwards and an inward
        // normal gives a negative product. A wall centred at x = 2 with normal (-1, 0, 0) gives
        // -2.
        EXPECT_LT(glm::dot(wall.normal(), wall.position()), 0.0f) << "wall " << i << " faces into the room";
        // A wall's position is its centre, so its ends lie half a width to either side. Going
        // round, the end on the left of one wall must meet the end on the right of the next.
        const engine::Vector3 secondEnd = wall.position() - wall.right() * (wall.width / 2.0f);
        const engine::Vector3 nextFirstEnd = next.position() + next.right() * (next.width / 2.0f);
        EXPECT_NEAR(secondEnd.x, nextFirstEnd.x, 1e-5f) << i;
        EXPECT_NEAR(secondEnd.z, nextFirstEnd.z, 1e-5f) << i;
    }
    ASSERT_TRUE(room.floor && room.ceiling);
    EXPECT_NEAR(room.floor->normal().y, 1.0f, 1e-5f);
    EXPECT_NEAR(room.ceiling->normal().y, -1.0f, 1e-5f);
}

TEST(RoomScene, CaptureOutcomes) {
    SimulatedPlatform sim;
    int ok = 0, failed = 0;
    SceneManager::sceneCaptureReturnedWithoutError().subscribe([&] { ++ok; });
    SceneManager::unexpectedErrorWithSceneCapture().subscribe([&] { ++failed; });

    sim->setSceneCaptureOutcome(true, RoomLayout::rectangle(3.0f, 3.0f, 2.4f));
    ASSERT_TRUE(SceneManager::requestSceneCapture());
    EXPECT_EQ(ok, 0);
    sim->update();
    EXPECT_EQ(ok, 1);
    ASSERT_TRUE(SceneManager::loadSceneModel());
    sim->update();
    ASSERT_NE(SceneManager::roomLayout(), nullptr) << "the captured room is known from then on";

    // A failing capture raises the error event instead, and it still counts as a capture in the
    // record.
    sim->setSceneCaptureOutcome(false);
    SceneManager::requestSceneCapture();
    sim->update();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(sim->recorded().sceneCaptures, 2);
}
