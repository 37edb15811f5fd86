/*
 * Checks the platform SDK, the analytics clients and the store manager against a scripted store.
 * SDK requests answer through a callback on a later update, and requests other than initialisation
 * fail until initialisation has succeeded. Analytics clients keep what they are sent, so tests can
 * read it back. The script flags stay set until a test changes them, so one test can walk through
 * several failures in turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/headset/HeadsetManager.h"
#include "platform/headset/RoomScene.h"
#include "platform/services/AnalyticsClients.h"
#include "platform/services/PlatformSdk.h"
#include "platform/services/StoreManager.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

TEST(PlatformSdk, InitialisesLaterThenAnswersUserAndAge) {
    SimulatedPlatform sim;
    std::vector<std::string> steps;
    // Each request is made inside the previous answer, so the chain takes three updates:
    // initialisation, then age, then user. The nested handlers refer only to steps, which outlives
    // them all.
    PlatformSdk::initializeAsync([&](const PlatformMessage<bool>& m) {
        steps.push_back(m.isError ? "init failed" : "init");
        // The SDK does not tell the headset's media layer by itself in this test; this call is
        // what the last check finds in the record.
        HeadsetManager::notifyPlatformInitialized();
        PlatformSdk::getUserAgeCategory([&](const PlatformMessage<AccountAgeCategory>& age) {
            steps.push_back(std::string("age ") + std::string(toString(age.data)));
            PlatformSdk::getLoggedInUser([&](const PlatformMessage<PlatformUser>& user) {
                steps.push_back("user " + std::to_string(user.data.id) + " " + user.data.oculusId);
            });
        });
    });
    EXPECT_FALSE(PlatformSdk::isInitialized());
    EXPECT_TRUE(steps.empty());
    sim->update();
    EXPECT_TRUE(PlatformSdk::isInitialized());
    EXPECT_EQ(steps, std::vector<std::string>{"init"}) << "each request answers on its own later frame";
    sim->update();
    sim->update();
    // The id needs more than 53 significant bits, so it has to stay an integer all the way;
    // passing through a double would change its digits.
    EXPECT_EQ(steps, (std::vector<std::string>{"init", "age Ad", "user 1311768467463790320 sim_player"}));
    EXPECT_TRUE(sim->recorded().mediaLayerPlatformInitialized);
}

TEST(PlatformSdk, Failures) {
    SimulatedPlatform sim;
    // Initialisation can go wrong in two ways: by throwing out of the call itself, or, further
    // down, by an error message on a later frame. Callers have to handle both.
    sim.store().script().initializationThrows = true;
    EXPECT_THROW(PlatformSdk::initializeAsync({}), std::runtime_error);

    sim.store().script().initializationThrows = false;
    PlatformMessage<PlatformUser> beforeInit;
    PlatformSdk::getLoggedInUser([&](const PlatformMessage<PlatformUser>& m) { beforeInit = m; });
    sim->update();
    EXPECT_TRUE(beforeInit.isError) << "nothing is answered before initialisation";

    sim.store().script().initializationFails = true;
    PlatformMessage<bool> init;
    PlatformSdk::initializeAsync([&](const PlatformMessage<bool>& m) { init = m; });
    sim->update();
    EXPECT_TRUE(init.isError);
    EXPECT_FALSE(PlatformSdk::isInitialized());

    sim.store().script().initializationFails = false;
    sim.store().script().userRequestFails = true;
    sim.store().script().ageCategory = AccountAgeCategory::Ch;
    // An empty handler is allowed. This attempt succeeds after one that threw and one that failed,
    // so earlier failures do not block a retry.
    PlatformSdk::initializeAsync({});
    sim->update();
    PlatformMessage<PlatformUser> user;
    PlatformMessage<AccountAgeCategory> age;
    // These two are requested side by side, so one update answers both, and the user request
    // failing leaves the age answer intact.
    PlatformSdk::getLoggedInUser([&](const PlatformMessage<PlatformUser>& m) { user = m; });
    PlatformSdk::getUserAgeCategory([&](const PlatformMessage<AccountAgeCategory>& m) { age = m; });
    sim->update();
    EXPECT_TRUE(user.isError);
    EXPECT_FALSE(user.errorMessage.empty());
    EXPECT_FALSE(age.isError);
    EXPECT_EQ(age.data, AccountAgeCategory::Ch);
}

TEST(AnalyticsClients, RecordWhatTheyAreSentAndNeverLogTheKey) {
    SimulatedPlatform sim;
    // Collects the log lines written from here on, so the loop below can look for the key in each
    // of them.
    engine::log::Capture capture;
    const std::string key = "0123456789abcdef0123456789abcdef";
    AmplitudeClient& amplitude = AmplitudeClient::instance();
    amplitude.init(key);
    EXPECT_TRUE(amplitude.initialized());
    EXPECT_TRUE(amplitude.initializedWithKey(key));
    EXPECT_FALSE(amplitude.initializedWithKey("other"));
    amplitude.logEvent("TestEvent");
    amplitude.logEvent("FinishedLevel", engine::Json{{"level", "Tutorial 1"}, {"time", 12.5f}});
    for (const auto& line : capture.lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;

    ASSERT_EQ(amplitude.sent().size(), 2u);
    // An event sent without properties is stored with a null value, not with an empty object.
    EXPECT_TRUE(amplitude.sent()[0].properties.is_null());
    EXPECT_EQ(amplitude.sent()[1].properties["level"], "Tutorial 1");

    MixpanelClient::instance().track("OpenedApp", engine::Json{{"usingPassthrough", true}});
    GameAnalyticsClient::instance().initialize();
    GameAnalyticsClient::instance().newDesignEvent("ClearProgress", engine::Json{{"puzzlesSolved", 3}}, false);
    EXPECT_EQ(MixpanelClient::instance().sent().at(0).name, "OpenedApp");
    EXPECT_TRUE(GameAnalyticsClient::instance().initialized());
    EXPECT_EQ(GameAnalyticsClient::instance().sent().at(0).properties["puzzlesSolved"], 3);

    SimulatedPlatform fresh;
    // The clients belong to the installed platform, so instance() now gives another object. The
    // amplitude reference above still means the first platform's client.
    EXPECT_TRUE(AmplitudeClient::instance().sent().empty()) << "a new headset starts with nothing recorded";
    EXPECT_FALSE(AmplitudeClient::instance().initialized());
}

TEST(StoreManager, InitialisedOnlyWhenEnabledAndRunning) {
    SimulatedPlatform sim;
    EXPECT_FALSE(StoreManager::initialized());
    StoreManager::setEnabled(true);
    EXPECT_FALSE(StoreManager::initialized()) << "no store client on a headset";
    sim.store().script().storeClientRunning = true;
    // No update is needed: the answer follows the enabled flag and the running client at the time
    // of the call, and both must hold.
    EXPECT_TRUE(StoreManager::initialized());
    StoreManager::setEnabled(false);
    EXPECT_FALSE(StoreManager::initialized());
}

TEST(SimulatedHeadset, ACompletionThatThrowsIsLoggedAndTheOthersOfItsFrameStillArrive) {
    SimulatedPlatform sim;
    engine::log::Capture capture;
    sim->loadRoom(RoomLayout::rectangle(4.0f, 3.0f, 2.5f));
    // The handler that throws is requested before the room load. An exception that escaped from
    // the update would take the load's completion with it, along with the frame.
    PlatformSdk::initializeAsync([](const PlatformMessage<bool>&) { throw std::runtime_error("handler broke"); });
    int loaded = 0;
    auto connection = SceneManager::sceneModelLoadedSuccessfully().subscribe([&] { ++loaded; });
    ASSERT_TRUE(SceneManager::loadSceneModel());
    sim->update();
    EXPECT_EQ(loaded, 1) << "the room load due in the same frame still completes";
    EXPECT_NE(SceneManager::roomLayout(), nullptr);
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[FrameScheduler] a completion failed: handler broke"));
}
