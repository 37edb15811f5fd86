// The playtest loader: only the first stage of the playtest set reaches the model, and
// the end-date text comes from the web site named by the deployment setting (a local
// server here), once, with failures logged and the model's text kept.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <thread>

#include "core/framework/StaticBehaviour.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Settings.h"
#include "engine/io/Web.h"
#include "puzzle/StageSetParser.h"
#include "puzzle/loaders/PlaytestPuzzleLoader.h"
#include "core/puzzle/Level.h"

namespace {

// A small HTTP server on 127.0.0.1 on its own thread (test scaffolding only).
class LocalSite {
public:
    // The handler is registered and the port bound before the thread starts, so origin() is valid
    // once construction ends. Waiting for the server to run means that neither a request nor
    // stop() can come before it is listening.
    LocalSite() {
        _server.Get("/puzzles/date.txt", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the failure check, so a request answered with status 500 is a hit
            // too. The handler runs on the server's side, not on the test's thread.
            ++hits;
            if (fail) res.status = 500;
            res.set_content(fail ? "oops" : "until 12 March", "text/plain");
        });
        _server.set_keep_alive_max_count(1);  // close after each reply, so stopping never waits
        // The system picks a free port, so the tests do not clash with another process that holds
        // a fixed one.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // listen_after_bind blocks its thread until stop() is called, so joining first would never
    // return. Destroying the thread object without a join would end the program.
    ~LocalSite() {
        _server.stop();
        _thread.join();
    }
    // Ends in a slash, so a relative path such as puzzles/date.txt can be appended directly.
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // Atomic because the server's side and the test's thread both use these two values.
    std::atomic<int> hits{0};
    std::atomic<bool> fail{false};

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Three levels over two stages: a loader that took every stage would yield three levels, where the
// test expects two.
const char* kTwoStages = R"({"meta":{"name":"Playtest"},"stages":[
  {"meta":{"name":"Week 12"},"levels":["pt_anchor","pt_key"]},
  {"meta":{"name":"Later"},"levels":["pt_crown"]}]})";

struct PlaytestWorld {
    engine::World world;
    // Refers to the state owned by the world's services, so the world must be declared first and
    // the reference must not outlive it.
    State& state = world.services().get<State>();  // State::instance()
    Tessorin::StageSetParser parser;
    // Frames until the fetch has come back (bounded), pumping the web as the app does.
    void untilIdle() {
        for (int i = 0; i < 500; ++i) {
            engine::Web::shared().pump();
            world.step(0.01f);
            // Needs at least four rounds (i = 3), so that a request not yet begun is not mistaken
            // for one that has finished. After 500 rounds the loop just ends, and the caller's
            // checks show whether the reply came.
            if (engine::Web::shared().inFlight() == 0 && i > 2) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace

TEST(PlaytestPuzzleLoader, OnlyTheFirstStageReachesTheModelUnlocked) {
    PlaytestWorld w;
    // The levels are checked straight after construction, without a frame, so the constructor
    // itself must fill the model.
    PlaytestPuzzleLoader loader(w.state, kTwoStages, w.parser);
    const auto& levels = w.state.playtestLevels.levels;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(w.state.playtestLevels.meta.puzzleTestName, "Week 12");
    for (const auto& level : levels) {
        EXPECT_EQ(level->category, Tessorin::Category::playtest);
        EXPECT_EQ(level->progress(), Progress::Unlocked);
    }
}

TEST(PlaytestPuzzleLoader, FetchesTheEndDateOnceFromTheSiteInTheSetting) {
    // Declared before the world and the loader, so the server is still up while they are torn
    // down.
    LocalSite site;
    PlaytestWorld w;
    // Must be set before the loader is built, since nothing later in the test tells it to fetch.
    engine::Settings::set(PlaytestPuzzleLoader::HostSetting, site.origin());
    PlaytestPuzzleLoader loader(w.state, R"({"stages":[]})", w.parser);  // no stages: still fetched
    EXPECT_EQ(loader.expirationDateUrl(), site.origin() + "puzzles/date.txt");
    EXPECT_TRUE(w.state.playtestLevels.levels.empty());
    w.untilIdle();
    EXPECT_EQ(w.state.playtestLevels.expirationDateString(), "until 12 March");
    // Still one after all the frames stepped above, so the loader does not ask again as the world
    // runs.
    EXPECT_EQ(site.hits, 1);
}

TEST(PlaytestPuzzleLoader, AFailedFetchIsLoggedAndKeepsTheText) {
    LocalSite site;
    site.fail = true;
    PlaytestWorld w;
    engine::Settings::set(PlaytestPuzzleLoader::HostSetting, site.origin());
    engine::log::Capture log;
    PlaytestPuzzleLoader loader(w.state, R"({"stages":[]})", w.parser);
    w.untilIdle();
    // The model's starting text. The failed reply carries the body "oops", which must not end up
    // here.
    EXPECT_EQ(w.state.playtestLevels.expirationDateString(), "every other week");
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[PlaytestPuzzleLoader] Could not load playtest end date: "));
    // One hit also means that a failure is not retried while the frames run.
    EXPECT_EQ(site.hits, 1);
}

TEST(PlaytestPuzzleLoader, WithoutAHostSettingNothingIsSent) {
    PlaytestWorld w;
    engine::log::Capture log;
    PlaytestPuzzleLoader loader(w.state, R"({"stages":[]})", w.parser);
    EXPECT_EQ(engine::Web::shared().inFlight(), 0u);
    EXPECT_TRUE(log.contains("no web site host is set"));
}

#include "engine/core/SceneObject.h"
#include "engine/io/Resources.h"
#include "menus/LevelViewVrui.h"
#include "flows/packs/DlcPuzzleService.h"

// Runs the same service twice: the first run reads the pack and fills the menu, the second must
// find the set already there and only report that it has finished.
TEST(DlcPuzzleService, ReadsThePackOnceFillsItsMenuAndFinishesEveryRun) {
    PlaytestWorld w;
    LevelViewVrui& menu = w.world.createObject("PackMenu").addComponent<LevelViewVrui>();
    const std::optional<std::string> pack = engine::Resources::loadText("StageSets/PuzzlePack");
    ASSERT_TRUE(pack);
    Tessorin::DlcPuzzleService service(w.state, *pack, &menu);
    int finished = 0;
    // The returned subscription is kept in a variable that lives to the end of the test, across
    // both runs.
    auto c = service.Subscribe([&] { ++finished; });
    auto& host = *StaticBehaviour::GetInstance();
    // No frame is stepped before the checks, so the routine has to complete within startRoutine.
    host.startRoutine(service.LoadPack());
    ASSERT_TRUE(w.state.dlcOne.set());
    EXPECT_EQ(w.state.dlcOne.status(), Tessorin::DlcStatus::Parsed);
    EXPECT_TRUE(menu.populated());
    EXPECT_EQ(menu.set(), w.state.dlcOne.set());
    auto firstStage = w.state.dlcOne.set()->stages.Get(0);
    // Covers the first stage only; nothing is claimed here about the progress of later stages.
    for (const auto& level : firstStage->levels) EXPECT_NE(level->progress(), Progress::Locked);
    EXPECT_EQ(finished, 1);

    // Keeps the first set, so that the comparison below is by identity: a second parse would give
    // another object even with equal content.
    const auto set = w.state.dlcOne.set();
    host.startRoutine(service.LoadPack());
    EXPECT_EQ(w.state.dlcOne.set(), set);  // not read again
    // The signal comes on every run, so a listener that waits for it is not left hanging when the
    // pack was loaded before.
    EXPECT_EQ(finished, 2);
}
