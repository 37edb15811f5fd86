/*
 * Exercises the puzzle data model in memory: date texts, JSON forms of vectors, colours and
 * rotations, notes, progress events and the totals of a stage set. The conversion tests run tables
 * of input and expected result, where an empty optional means the input is refused. The stage set
 * tests each build their own set with makeSet, so they share no state. Progress written to a level
 * or stage reaches the set's totals only after MarkCalculatedDataDirty, which is why the order of
 * calls in those tests matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "core/puzzle/DateTimeUtils.h"
#include "core/puzzle/JsonUtils.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageCollection.h"
#include "core/puzzle/StageSet.h"

using engine::Json;
using engine::Vector3Int;
using namespace std::chrono;
using namespace Tessorin;

namespace {

// A compile-time check: the build stops here if StageCollection no longer derives from
// engine::Behaviour.
static_assert(std::is_base_of_v<engine::Behaviour, StageCollection>);

// The written form keeps the 24-hour clock and still adds AM or PM, so 15:07 becomes "15:07 PM".
// Half past midnight is "00:30 AM" and five past noon "12:05 PM", the two hours where a 12-hour
// reading would go wrong.
TEST(DateTimeUtils, WrittenFormReadsBack) {
    struct Case {
        DateTime t;
        const char* text;
    };
    for (Case k : {Case{local_days{2021y / March / 4} + 15h + 7min, "2021-03-04 15:07 PM"},
                   Case{local_days{2021y / March / 4} + 30min, "2021-03-04 00:30 AM"},
                   Case{local_days{2020y / January / 1} + 12h + 5min, "2020-01-01 12:05 PM"}}) {
        EXPECT_EQ(DateTimeUtils::ToString(k.t), k.text);
        EXPECT_EQ(DateTimeUtils::FromString(k.text), k.t) << k.text;
    }
    EXPECT_EQ(DateTimeUtils::DefaultTime(), DateTimeUtils::FromString("2020-01-01 10:00 AM"));
    // Here the marker changes the hour: 03:00 PM reads as 15:00, whereas 15:07 PM above stays
    // 15:07 and does not run past midnight.
    EXPECT_EQ(DateTimeUtils::FromString("2020-01-01 03:00 PM"), local_days{2020y / January / 1} + 15h);
    // The slash form puts the month first, so 03/04 is March 4. It has seconds and needs no
    // marker.
    EXPECT_EQ(DateTimeUtils::FromString("03/04/2021 15:07:00"), local_days{2021y / March / 4} + 15h + 7min);
}

TEST(DateTimeUtils, TextThatIsNoDateGivesTheDefault) {
    // These fail in different ways: no date at all, a day February does not have, an hour past the
    // end of the day and an unknown marker. As the fallback is an ordinary date, the log line is
    // the only sign that the text was bad.
    for (const char* bad : {"yesterday", "2021-02-30 10:00 AM", "2021-03-04 25:00", "2021-03-04 15:07 XM"}) {
        engine::log::Capture log;
        EXPECT_EQ(DateTimeUtils::FromString(bad), DateTimeUtils::DefaultTime()) << bad;
        EXPECT_TRUE(log.contains(engine::log::Level::Error, std::string("Could not parse date ") + bad));
    }
}

TEST(JsonUtils, CoordinateForms) {
    struct Case {
        const char* json;
        std::optional<Vector3Int> expected;
    };
    // Absent components read as 0, and an object under localPos wins over its siblings, so x 7 and
    // y 7 are ignored in the fourth case. Fractions are cut towards zero (1.7 to 1, -1.7 to -1)
    // and number texts are accepted. An array under localPos, a boolean, a text that is no number
    // or a value outside 32 bits refuses the whole vector, while both ends of the int range still
    // pass.
    for (const Case& k : {
             Case{R"([2, 0, 1])", Vector3Int{2, 0, 1}},
             Case{R"({"x": 2, "y": 0, "z": 1})", Vector3Int{2, 0, 1}},
             Case{R"({"localPos": {"x": 2, "y": 0, "z": 1}})", Vector3Int{2, 0, 1}},
             Case{R"({"localPos": {"x": 2}, "x": 7, "y": 7})", Vector3Int{2, 0, 0}},
             Case{R"([2])", Vector3Int{2, 0, 0}},
             Case{R"({"y": 5})", Vector3Int{0, 5, 0}},
             Case{R"([1.7, -1.7, "3"])", Vector3Int{1, -1, 3}},
             Case{R"({"localPos": [1, 2, 3]})", std::nullopt},
             Case{R"(5)", std::nullopt},
             Case{R"([true, 0, 0])", std::nullopt},
             Case{R"(["abc", 0, 0])", std::nullopt},
             Case{R"([3000000000, 0, 0])", std::nullopt},
             Case{R"([-2147483648, 2147483647, 0])", Vector3Int{-2147483647 - 1, 2147483647, 0}},
         }) {
        EXPECT_EQ(JsonUtils::VectorIntFromJSON(Json::parse(k.json)), k.expected) << k.json;
    }
    EXPECT_FALSE(JsonUtils::VectorFromJSON(Json::parse(R"(["nan", 0, 0])")));
    // Built as values because JSON text has no literal for infinity or NaN.
    EXPECT_FALSE(JsonUtils::VectorIntFromJSON(Json::array({std::numeric_limits<float>::infinity(), 0, 0})));
    EXPECT_FALSE(JsonUtils::VectorFromJSON(Json::array({0, std::numeric_limits<float>::quiet_NaN(), 0})));
    EXPECT_FALSE(JsonUtils::VectorFromJSON(Json::parse(R"(["inf", 0, 0])")));
    // The float reader keeps the fraction that the integer reader cuts off.
    EXPECT_EQ(JsonUtils::VectorFromJSON(Json::parse(R"([1.7, 0, 0])"))->x, 1.7f);
}

TEST(JsonUtils, Writers) {
    // 2.5 becomes 2, not 3, and -0.5 becomes 0, not -1.
    EXPECT_EQ(JsonUtils::VectorToIntJSON({2.5f, -0.5f, 3.49f}), Json::parse(R"({"x": 2, "y": 0, "z": 3})"));
    // Components are written as texts with just enough digits: 0.1f gives "0.1". The round trip
    // below compares exactly, so a shorter or rounded text would fail it.
    EXPECT_EQ(JsonUtils::VectorToJSON({0.1f, 1, -2}), Json::parse(R"({"x": "0.1", "y": "1", "z": "-2"})"));
    auto back = JsonUtils::VectorFromJSON(JsonUtils::VectorToJSON({0.1f, 1e-5f, -2}));
    EXPECT_EQ(*back, engine::Vector3(0.1f, 1e-5f, -2));
    EXPECT_EQ(JsonUtils::ColorFromJSON(Json::parse(R"({"r": 1, "g": 0.5, "b": 0})"))->a, 1.0f);
    // 32-bit colour channels wrap to a byte instead of clamping: 256 becomes 0 and 300 becomes 300
    // - 256 = 44. Absent alpha reads as opaque, 255.
    EXPECT_EQ(JsonUtils::Color32FromJSON(Json::parse(R"({"r": 256, "g": 300, "b": 7})")), (engine::Color32{0, 44, 7, 255}));
    EXPECT_EQ(JsonUtils::Color32FromJSON(Json::parse(R"({"r": 1, "g": 2, "b": 3, "a": 4})"))->a, 4);
    EXPECT_EQ(JsonUtils::ColorToJSON({1, 0.5f, 0.1f, 0}), Json::parse(R"({"r": "1", "g": "0.5", "b": "0.1", "a": "0"})"));
    EXPECT_EQ(JsonUtils::QuaternionToJSON(engine::Quaternion(1, 0, -0.5f, 0)),
              Json::parse(R"({"x": "0", "y": "-0.5", "z": "0", "w": "1"})"));
    // Hex colours: clamped, rounded half to even, alpha dropped; a read colour writes back the same.
    EXPECT_EQ(JsonUtils::ColorToHex({2, 0.5f, -1, 0}), "FF8000");
    // The trailing 80 has no place in the six written digits, and mixed case comes out as
    // capitals.
    EXPECT_EQ(JsonUtils::ColorToHex(*JsonUtils::ColorFromHex("1a2B3c80")), "1A2B3C");
}

TEST(JsonUtils, RotationsAndColoursReadBackWhatIsWritten) {
    // The squares of these components add up to about 1.01, so a reader or writer that normalised
    // the rotation would fail the exact comparison.
    const engine::Quaternion q(0.9238795f, 0.3826834f, -1e-7f, 0.1f);  // w, x, y, z
    EXPECT_EQ(JsonUtils::QuaternionFromJSON(JsonUtils::QuaternionToJSON(q)), q);
    const engine::Color c{0.3f, 1, 1e-6f, 0.25f};
    EXPECT_EQ(JsonUtils::ColorFromJSON(JsonUtils::ColorToJSON(c)), c);

    struct Case {
        const char* json;
        std::optional<engine::Quaternion> expected;
    };
    // An empty object reads as four zeros, which is not the identity rotation. A component of the
    // wrong kind or a root that is no object is refused.
    for (const Case& k : {
             Case{R"({"x": 0, "y": 0, "z": 0, "w": 1})", engine::Quaternion(1, 0, 0, 0)},
             Case{R"({"x": "0.5", "w": 2})", engine::Quaternion(2, 0.5f, 0, 0)},  // absent reads 0, no renormalising
             Case{R"({})", engine::Quaternion(0, 0, 0, 0)},
             Case{R"({"x": "abc", "y": 0, "z": 0, "w": 1})", std::nullopt},
             Case{R"({"x": 0, "y": 0, "z": 0, "w": true})", std::nullopt},
             Case{R"([0, 0, 0, 1])", std::nullopt},
         }) {
        EXPECT_EQ(JsonUtils::QuaternionFromJSON(Json::parse(k.json)), k.expected) << k.json;
    }
}

TEST(Level, NotesAndChord) {
    Level level;
    EXPECT_TRUE(level.GetMenuNotes().empty());
    for (const char* n : {"", "C4", ""}) {
        auto p = std::make_shared<Piece>();
        p->note = Note(n, false);
        level.pieces.Add(p);
    }
    // GetChord leaves out empty notes, while GetChordNotes has one entry for each piece.
    EXPECT_EQ(level.GetChord(), std::vector<std::string>{"C4"});
    EXPECT_EQ(level.GetChordNotes().size(), 3u);
    // Only slot 2 is filled, and the result holds that one note without blanks for the slots
    // before it.
    level.menuNotes[2] = Note("E4", true);
    EXPECT_EQ(level.GetMenuNotes(), std::vector<std::string>{"E4"});
}

TEST(UnlockableEntity, ProgressFiresOnChangeOnly) {
    Level level;
    std::vector<Progress> seen;
    auto c = level.ProgressChanged.subscribe([&](Progress p) { seen.push_back(p); });
    // A new level is already Locked, so this call changes nothing and no event is recorded.
    level.setProgress(Progress::Locked);
    level.setProgress(Progress::Completed);
    // Sends its argument to the subscribers without storing it: the list gets Unlocked while
    // progress() still answers Completed.
    level.FireProgressChanged(Progress::Unlocked);
    EXPECT_EQ(seen, (std::vector<Progress>{Progress::Completed, Progress::Unlocked}));
    EXPECT_EQ(level.progress(), Progress::Completed);
}

// Two stages of 3 and 2 levels.
std::shared_ptr<StageSet> makeSet() {
    auto set = std::make_shared<StageSet>();
    for (int s = 0; s < 2; ++s) {
        auto stage = std::make_shared<Stage>();
        stage->index = s;
        for (int l = 0; l < (s == 0 ? 3 : 2); ++l) {
            auto level = std::make_shared<Level>();
            // Gives the first stage the times 10, 20 and 30 and the second 40 and 50, so a sum
            // shows which levels went into it.
            level->completionTime = 10.0f * (s * 3 + l + 1);
            // The ids are "L" plus stage and level index: L00 to L02, then L10 and L11.
            stage->levels.Add(level, "L" + std::to_string(s) + std::to_string(l));
        }
        set->stages.Add(stage);
    }
    return set;
}

TEST(StageSet, CountsAreCachedUntilMarkedDirty) {
    auto set = makeSet();
    EXPECT_EQ(set->NumberOfLevels(), 0);  // never marked
    // With the counts still at zero the set answers that it is complete, so this is no proof of
    // progress before the first marking.
    EXPECT_TRUE(set->CompletedFullStageSet());
    set->MarkCalculatedDataDirty();
    EXPECT_EQ(set->NumberOfLevels(), 5);
    EXPECT_EQ(set->CompletedLevels(), 0);

    auto first = set->stages.Get(0), second = set->stages.Get(1);
    first->setProgress(Progress::Unlocked);
    for (const auto& l : first->levels) l->setProgress(Progress::Completed);
    for (const auto& l : second->levels) l->setProgress(Progress::Completed);
    EXPECT_EQ(set->CompletedLevels(), 0);  // still the cached value
    set->MarkCalculatedDataDirty();
    // The locked second stage's levels count in the total only.
    EXPECT_EQ(set->NumberOfLevels(), 5);
    EXPECT_EQ(set->CompletedLevels(), 3);
    EXPECT_EQ(set->CompletedConsecutiveLevels(), 3);
    // 10 + 20 + 30 from the unlocked first stage; the 40 and 50 of the locked stage are left out.
    EXPECT_FLOAT_EQ(set->CompletionTimeSeconds(), 60.0f);
    EXPECT_FALSE(set->CompletedFullStageSet());

    // Reopening the very first level ends the consecutive run at 0. The plain count becomes 2 + 2
    // = 4, because the second stage is now unlocked and its levels count.
    first->levels.Get(0)->setProgress(Progress::Unlocked);
    second->setProgress(Progress::Unlocked);
    set->MarkCalculatedDataDirty();
    EXPECT_EQ(set->CompletedConsecutiveLevels(), 0);
    EXPECT_EQ(set->CompletedLevels(), 4);
}

TEST(StageSet, BulkProgressAndLookups) {
    auto set = makeSet();
    set->SetAllProgress(Progress::Completed);
    EXPECT_FLOAT_EQ(set->stages.Get(0)->levels.Get(0)->completionTime, 10.0f);
    auto stage = set->stages.Get(1);
    stage->unlockedDuringGameplay = true;
    // Takes one level back from Completed, so that UnlockAll meets both kinds in one stage: this
    // one loses its time of 50 and reads -1, its completed neighbour keeps 40.
    stage->levels.Get(1)->setProgress(Progress::Unlocked);
    set->UnlockAll();
    EXPECT_EQ(stage->levels.Get(0)->progress(), Progress::Completed);
    EXPECT_FLOAT_EQ(stage->levels.Get(0)->completionTime, 40.0f);  // completed: untouched
    EXPECT_FLOAT_EQ(stage->levels.Get(1)->completionTime, -1.0f);
    EXPECT_TRUE(stage->unlockedDuringGameplay);  // a completed stage is left as it is
    // Locking also resets what was gathered in play: the gameplay flag is cleared and times go to
    // -1.
    set->SetAllProgress(Progress::Locked);
    EXPECT_FALSE(stage->unlockedDuringGameplay);
    EXPECT_FLOAT_EQ(stage->levels.Get(0)->timeSpent, -1.0f);
    set->UnlockFirst();
    EXPECT_EQ(set->stages.Get(0)->progress(), Progress::Unlocked);
    EXPECT_EQ(set->stages.Get(0)->levels.Get(0)->progress(), Progress::Unlocked);
    EXPECT_EQ(set->stages.Get(0)->levels.Get(1)->progress(), Progress::Locked);
    set->UnlockFirstStageFull();
    EXPECT_EQ(set->stages.Get(0)->levels.Get(2)->progress(), Progress::Unlocked);
    StageSet().UnlockFirst();  // no stages: nothing happens

    std::shared_ptr<Level> level;
    // The index runs on across the stages: 0 to 2 lie in the first, so 3 is the first level of the
    // second. 5 is one past the end and is refused.
    ASSERT_TRUE(set->TryGetLevel(3, level));
    EXPECT_EQ(level->id, "L10");
    EXPECT_FALSE(set->TryGetLevel(5, level));
    ASSERT_TRUE(set->TryGetLevel(std::string("L11"), level));
    EXPECT_EQ(set->GetStageWithLevel(level.get()), set->stages.Get(1));
    EXPECT_TRUE(set->ContainsLevel(level.get()));
    EXPECT_FALSE(set->ContainsLevel(Level().Duplicate().get()));

    Stage named;
    named.index = 2;
    named.stageName = "Corners";
    // The zero-based index is shown from one, so 2 gives "3.". The plain name is used here, and
    // the tag is translated once a tag and a lookup function are both given.
    EXPECT_EQ(named.GetFormattedStageName(nullptr), "3. Corners");
    named.localisationTag = "stage_corners";
    EXPECT_EQ(named.GetFormattedStageName([](std::string_view k) { return "<" + std::string(k) + ">"; }),
              "3. <stage_corners>");
    // A stage without levels counts as completed.
    EXPECT_TRUE(Stage().AllLevelsCompleted());
}

}  // namespace
