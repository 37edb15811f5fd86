// The plain models of the core: their event rules and the lookups other code relies on.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/models/CommunityLevelModel.h"
#include "core/models/CustomLevelModel.h"
#include "core/models/PlayerVariables.h"
#include "core/models/PlaytestLevelsModel.h"
#include "core/models/SaveFileModel.h"
#include "core/models/SceneModel.h"
#include "core/models/UserModel.h"
#include "engine/core/Log.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Prefs.h"
#include "core/puzzle/Level.h"

namespace {

using LevelPtr = std::shared_ptr<Tessorin::Level>;

// A larger day within January 2024 makes a newer level. Levels made without a day share one
// creation time, which suits the tests that do not look at date order.
LevelPtr MakeLevel(const std::string& id, const std::string& name, int day = 1) {
    auto level = std::make_shared<Tessorin::Level>();
    level->id = id;
    level->levelName = name;
    // Adding zero seconds turns the day-precision date into a time point counted in seconds,
    // without moving it off midnight.
    level->created = std::chrono::local_days{std::chrono::year{2024} / 1 / day} + std::chrono::seconds{0};
    return level;
}

// Reducing the levels to their ids lets one comparison check both membership and order, and a
// failure prints ids instead of pointers.
std::vector<std::string> Ids(const std::vector<LevelPtr>& levels) {
    std::vector<std::string> ids;
    for (const auto& l : levels) ids.push_back(l->id);
    return ids;
}

TEST(CustomLevelModel, KeepsNewestFirstAndReplacesByIdentity) {
    CustomLevelModel model;
    model.AddLevels({MakeLevel("a", "A", 1), MakeLevel("c", "C", 3)});
    // Days 1 and 3 went in as a batch, so day 2 has to land between them. Appending it at either
    // end would break the newest-first order.
    model.AddLevel(MakeLevel("b", "B", 2));
    EXPECT_EQ(Ids(model.levels), (std::vector<std::string>{"c", "b", "a"}));

    // The id stays the same while name and date change. Day 4 is newer than day 3 of "c", so the
    // update must also move the level: c, b, a becomes a, c, b.
    LevelPtr replacement = MakeLevel("a", "A2", 4);
    model.UpdateLevel(replacement);
    EXPECT_EQ(Ids(model.levels), (std::vector<std::string>{"a", "c", "b"}));
    // This compares pointers: the model must hold the very object passed in, not the old one with
    // its fields overwritten.
    EXPECT_EQ(model.levels.front(), replacement);
    // Get needs id and name to match together, so the old name finds nothing although the id is
    // still in the list.
    EXPECT_EQ(model.Get("a", "A"), nullptr);
    EXPECT_EQ(model.Get("a", "A2"), replacement);

    // An unknown id changes nothing, not even the order.
    std::swap(model.levels[0], model.levels[2]);
    // The swap leaves b, c, a, which is deliberately out of date order. A sort run by an update
    // that finds no match would therefore show up here.
    auto before = Ids(model.levels);
    model.UpdateLevel(MakeLevel("zz", "Z", 9));
    EXPECT_EQ(Ids(model.levels), before);

    // The pointer starts out non-null, so the check below proves that a failed lookup clears it
    // rather than leaving the old value.
    LevelPtr found = MakeLevel("x", "X");
    EXPECT_FALSE(model.TryGetLevel("nope", found));
    EXPECT_EQ(found, nullptr);
}

TEST(CustomLevelModel, RemoveLevelTakesOnlyTheFirstOfAName) {
    CustomLevelModel model;
    // Filling the list directly fixes the order 1, 2, 3, so "first" is well defined although the
    // dates are equal.
    model.levels = {MakeLevel("1", "Same"), MakeLevel("2", "Same"), MakeLevel("3", "Other")};
    model.RemoveLevel("Same");
    EXPECT_EQ(Ids(model.levels), (std::vector<std::string>{"2", "3"}));
    // Removing a name that no level has is a no-op, and "Same" is still found afterwards through
    // level 2.
    model.RemoveLevel("Missing");
    EXPECT_EQ(model.levels.size(), 2u);
    EXPECT_TRUE(model.HasLevelWithName("Same"));
}

TEST(PlaytestLevelsModel, AddAndClearEvents) {
    PlaytestLevelsModel model;
    std::vector<std::size_t> sizesSeen;
    // The handler notes the list size at each event. Three times 3 means the whole batch is in
    // place before the first event; raising them one by one while inserting would give 1, 2, 3.
    model.OnAdded.subscribe([&](const LevelPtr&) { sizesSeen.push_back(model.levels.size()); });
    model.AddLevels({MakeLevel("1", "a"), MakeLevel("2", "b"), MakeLevel("3", "c")});
    EXPECT_EQ(sizesSeen, (std::vector<std::size_t>{3, 3, 3}));

    std::vector<std::string> removed;
    model.OnRemoved.subscribe([&](const LevelPtr& l) {
        removed.push_back(l->id);
        // Removal events come while the list is still full, so a handler can look at the other
        // levels. The list is emptied only after the last event.
        EXPECT_EQ(model.levels.size(), 3u);
    });
    model.Clear();
    EXPECT_EQ(removed, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(model.levels.empty());
    // Clearing an empty list raises nothing, so the count stays at 3.
    model.Clear();
    EXPECT_EQ(removed.size(), 3u);

    int textChanges = 0;
    model.OnExpirationStringChanged.subscribe([&] { ++textChanges; });
    model.setExpirationDateString("every other week");
    model.setExpirationDateString("Ends 3 March");
    // Two calls may give only one event, because setting text the model already holds is not a
    // change.
    EXPECT_EQ(textChanges, 1);

    // Id 1 was in the list before Clear, so this also shows that no lookup data outlives the
    // levels.
    LevelPtr found = MakeLevel("x", "X");
    EXPECT_FALSE(model.TryGetLevel("1", found));
    EXPECT_EQ(found, nullptr);
}

TEST(PlaytestLevelsModel, SetAllProgressFiresOnlyOnChange) {
    PlaytestLevelsModel model;
    model.AddLevels({MakeLevel("1", "a"), MakeLevel("2", "b")});
    // Level 2 is unlocked before the handlers are attached, so this change is not counted.
    // SetAllProgress then finds it already at the target, and only level 1 raises an event.
    model.levels[1]->setProgress(Progress::Unlocked);
    int fired = 0;
    for (auto& l : model.levels) l->ProgressChanged.subscribe([&](Progress) { ++fired; });
    model.SetAllProgress(Progress::Unlocked);
    EXPECT_EQ(fired, 1);
}

TEST(CommunityLevelModel, SettersFireOnlyOnChange) {
    CommunityLevelModel model;
    int pages = 0, states = 0, infos = 0, endpoints = 0;
    model.onPageIndexChanged.subscribe([&](int) { ++pages; });
    model.OnLoadStateChanged.subscribe([&](CommunityLevelModel::LoadState) { ++states; });
    model.OnQueryInfoChanged.subscribe([&](const std::shared_ptr<CommunityLevelModel::PaginationInfo>&) { ++infos; });
    model.OnEndpointAccessible.subscribe([&](bool) { ++endpoints; });
    // These four calls pass what a new model already holds: page 1, loading, not accessible, and
    // its own pagination record. None of them may raise an event.
    model.setPageIndex(1);
    model.setLoadState(CommunityLevelModel::LoadState::loading);
    model.setEndpointAccessible(false);
    model.setPaginationInfo(model.paginationInfo());
    EXPECT_EQ(pages + states + infos + endpoints, 0);
    model.setPaginationInfo(std::make_shared<CommunityLevelModel::PaginationInfo>());  // same numbers, new record
    model.setPageIndex(2);
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(pages, 1);
}

TEST(UserModel, StoresTheCleanedNameAndComparesTheRawText) {
    engine::log::Capture log;
    UserModel user;
    std::vector<std::string> names;
    user.OnUserNameChanged.subscribe([&](const std::string& n) { names.push_back(n); });
    user.setUserName("Ann;e");
    user.setUserName("Ann;e");  // the raw text differs from the stored, cleaned one
    user.setUserName("Anne");
    // The first call stores "Anne". The second compares "Ann;e" with "Anne", sees a difference and
    // raises the event again with the same name. The third equals the stored text and stays
    // silent, so two events remain.
    EXPECT_EQ(names, (std::vector<std::string>{"Anne", "Anne"}));
    EXPECT_TRUE(log.contains("[UserModel] setting username to Anne"));

    // Setting 0 on a new user is not logged, while the change to 42 below is.
    user.setId(0);
    EXPECT_FALSE(log.contains("setting userID"));
    user.setId(42);
    EXPECT_TRUE(log.contains("[UserModel] setting userID to 42"));
}

TEST(PlayerVariables, SerializeAndFromJson) {
    PlayerVariables vars;
    // The flag is written as the text "False", not as a JSON boolean. The whole string is
    // compared, so key order and capitals are part of the saved form.
    EXPECT_EQ(vars.Serialize().dump(), R"({"playedPuzzleSong":"False","sharedPuzzleIds":[]})");
    int changes = 0;
    vars.onVarsChanged.subscribe([&] { ++changes; });
    // Lower case is accepted and a missing id list is no error. Nothing differs from the current
    // values, so no event follows.
    vars.FromJSON(engine::Json::parse(R"({"playedPuzzleSong":"false"})"));
    EXPECT_EQ(changes, 0);
    vars.AddSharedPuzzleId("A");
    vars.AddSharedPuzzleId("A");
    EXPECT_EQ(changes, 1);
    // FromJSON appends to the ids already held and keeps duplicates, unlike AddSharedPuzzleId: A
    // plus B, B gives three entries. Loading another record into a used object therefore mixes the
    // two unless the ids are emptied first.
    vars.FromJSON(engine::Json::parse(R"({"sharedPuzzleIds":["B","B"]})"));
    EXPECT_EQ(vars.sharedPuzzleIds, (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(changes, 1);
}

TEST(PlayerVariables, LoadingRaisesItsEventOnlyWithTheWholeRecordInPlace) {
    PlayerVariables vars;
    std::string seenBySave;
    // The handler serializes inside the event, as a saver would. If the event came after the flag
    // but before the ids, the text written here would lack "x" and "y".
    vars.onVarsChanged.subscribe([&] { seenBySave = vars.Serialize().dump(); });
    // Surrounding spaces and letter case do not matter when the flag is read, and it is written
    // back as "True".
    vars.FromJSON(engine::Json::parse(R"({"playedPuzzleSong":" TRUE ","sharedPuzzleIds":["x","y"]})"));
    EXPECT_TRUE(vars.playedPuzzleSong());
    EXPECT_EQ(seenBySave, R"({"playedPuzzleSong":"True","sharedPuzzleIds":["x","y"]})");

    PlayerVariables fresh;
    EXPECT_THROW(fresh.FromJSON(engine::Json::parse(R"({"playedPuzzleSong":"yes","sharedPuzzleIds":["z"]})")),
                 std::invalid_argument);
    // The bad flag must stop the load before any ids are added, so a failed load leaves no
    // half-filled record.
    EXPECT_TRUE(fresh.sharedPuzzleIds.empty());
}

TEST(SaveFileModel, ProfileIndexFollowsThePreferenceStore) {
    engine::TempPersistentData folder;
    engine::Prefs::setInt(SaveFileModel::SaveFilePref, 2);
    SaveFileModel model;
    int fired = 0;
    model.OnSaveFileIndexChanged.subscribe([&](int) { ++fired; });
    EXPECT_EQ(model.profileIndex(), 2);
    // Choosing the current index again is silent. Only the move to 1 raises the event, and it also
    // updates the preference store.
    model.setProfileIndex(2);
    EXPECT_EQ(fired, 0);
    model.setProfileIndex(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(engine::Prefs::getInt(SaveFileModel::SaveFilePref), 1);

    // An empty slot gives null, and removing it does nothing.
    EXPECT_EQ(model.GetSaveFile(0), nullptr);
    model.RemoveSaveFile(0);
    model.AddSaveFile(0, std::make_shared<ProgressData>());
    // A second add to the same slot must not create a second entry, so the list stays at one.
    model.AddSaveFile(0, std::make_shared<ProgressData>());
    EXPECT_TRUE(model.HasSaveFile(0));
    EXPECT_EQ(model.GetProgressDataList().size(), 1u);
}

// A stored index no menu shows would save to a slot the player can never reach.
TEST(SaveFileModel, AStoredIndexOutsideTheSlotsIsTakenToTheNearestSlot) {
    struct Case {
        int stored, slot;
    };
    // Valid slots run from 0 to 2. So 7 and 3 become 2, with 3 being the first value past the end,
    // -1 becomes 0, and 1 stays as it is.
    for (Case c : {Case{7, 2}, Case{-1, 0}, Case{3, 2}, Case{1, 1}}) {
        engine::TempPersistentData folder;
        engine::Prefs::setInt(SaveFileModel::SaveFilePref, c.stored);
        engine::log::Capture log;
        SaveFileModel model;
        EXPECT_EQ(model.profileIndex(), c.slot) << c.stored;
        // The corrected index is also written back, so a later read of the preference finds a
        // valid slot.
        EXPECT_EQ(engine::Prefs::getInt(SaveFileModel::SaveFilePref), c.slot) << c.stored;
        EXPECT_EQ(log.count(engine::log::Level::Warning), c.stored == c.slot ? 0u : 1u) << c.stored;
        // A second read must not warn again, since the index has already been corrected.
        model.profileIndex();
        EXPECT_LE(log.count(engine::log::Level::Warning), 1u) << "warned once";
    }
}

TEST(SceneModel, RoomNeedsThreeCorners) {
    SceneModel scene;
    scene.roomCorners = {{0, 0, 0}, {2, 0, 4}};
    EXPECT_FALSE(scene.HasValidRoom());
    scene.roomCorners.push_back({-2, 0, 1});
    EXPECT_TRUE(scene.HasValidRoom());
    // The corners span x from -2 to 2 and z from 0 to 4, which puts the center at (0, 0, 2).
    // Extents are half sizes, so they are 2 along both axes and 0 in height.
    EXPECT_EQ(scene.cornerBounds().center, engine::Vector3(0, 0, 2));
    EXPECT_EQ(scene.cornerBounds().extents, engine::Vector3(2, 0, 2));
    // A single corner still gives bounds, with zero extents, even though it does not make a valid
    // room.
    scene.roomCorners.resize(1);
    EXPECT_EQ(scene.cornerBounds().extents, engine::Vector3(0));
}

}  // namespace
