// The packaged stage sets read with the game's reader, have the sizes the menus and save
// views count on, open their stages at rising thresholds, and each level has its chord
// and menu notes in the set's chords file.
#include <gtest/gtest.h>

#include <cctype>

#include "audio/ChordPopulator.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "puzzle/StageSetParser.h"
#include "tests/content/data/ContentFiles.h"

namespace {

using Tessorin::Difficulty;

// A piano sampler note: letter, optional sharp, optional minus, one octave digit.
bool isNoteName(const std::string& n) {
    std::size_t i = 0;
    if (i >= n.size() || n[i] < 'A' || n[i] > 'G') return false;
    ++i;
    if (i < n.size() && n[i] == '#') ++i;
    if (i < n.size() && n[i] == '-') ++i;
    return i + 1 == n.size() && std::isdigit(static_cast<unsigned char>(n[i]));
}

// The log capture lives in the caller, so what the reader says stays visible there.
std::shared_ptr<Tessorin::StageSet> readSet(const std::string& resource) {
    Tessorin::StageSetParser parser;
    auto text = engine::Resources::loadText(resource);
    EXPECT_TRUE(text.has_value()) << resource;
    return parser.StageSetFromText(text.value_or(""));
}

TEST(StageSets, ReadWithoutErrorsAndHaveTheirSizes) {
    for (const auto& file : content::stageSetFiles()) {
        SCOPED_TRACE(file.resource);
        engine::log::Capture log;
        auto set = readSet(file.resource);
        EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
        EXPECT_EQ(log.count(engine::log::Level::Warning), 0u);
        ASSERT_EQ(set->stages.Count(), file.stages);
        for (const auto& stage : set->stages.GetValues()) EXPECT_EQ(stage->levels.Count(), file.levelsPerStage);
        EXPECT_FALSE(set->localisationTag.empty());
        EXPECT_FALSE(set->chordsFileLocation.empty());
    }
}

TEST(StageSets, TheSaveViewsCountSixtyAndThirtyLevels) {
    engine::log::Capture log;
    auto main = readSet("StageSets/MainStageSet");
    auto two = readSet("StageSets/VolumeTwo");
    EXPECT_EQ(main->NumberOfLevels(), 0);  // counts are cached until marked dirty
    main->MarkCalculatedDataDirty();
    two->MarkCalculatedDataDirty();
    EXPECT_EQ(main->NumberOfLevels(), 60);
    EXPECT_EQ(two->NumberOfLevels(), 30);
    // Only this name selects the second volume's song and thank-you.
    EXPECT_EQ(two->name, "VolumeTwo");
    EXPECT_NE(main->name, "VolumeTwo");
}

TEST(StageSets, StagesOpenAtRisingThresholdsThatCanBeReached) {
    for (const auto& file : content::stageSetFiles()) {
        SCOPED_TRACE(file.resource);
        engine::log::Capture log;
        auto set = readSet(file.resource);
        int previous = -1, levelsBefore = 0;
        for (const auto& stage : set->stages.GetValues()) {
            if (stage->index == 0) EXPECT_EQ(stage->minPuzzlesToUnlock, 0);
            else EXPECT_GT(stage->minPuzzlesToUnlock, previous);
            EXPECT_LE(stage->minPuzzlesToUnlock, levelsBefore) << stage->stageName << " can never open";
            previous = stage->minPuzzlesToUnlock;
            levelsBefore += stage->levels.Count();
        }
    }
}

TEST(StageSets, DifficultyRisesFromEasyToMasterThroughTheCampaign) {
    engine::log::Capture log;
    auto main = readSet("StageSets/MainStageSet");
    double previousMean = -1;
    for (const auto& stage : main->stages.GetValues()) {
        double sum = 0;
        for (const auto& level : stage->levels.GetValues()) sum += static_cast<int>(level->difficulty);
        const double mean = sum / stage->levels.Count();
        EXPECT_GE(mean, previousMean) << stage->stageName;
        previousMean = mean;
    }
    std::shared_ptr<Tessorin::Level> first, last;
    ASSERT_TRUE(main->TryGetLevel(0, first));
    ASSERT_TRUE(main->TryGetLevel(59, last));
    EXPECT_EQ(first->difficulty, Difficulty::easy);
    EXPECT_EQ(last->difficulty, Difficulty::master);
    EXPECT_LT(first->cells.Count(), last->cells.Count());
    EXPECT_LT(first->pieces.Count(), last->pieces.Count());
}

TEST(StageSets, PreviewPuzzlesOfBothVolumesExist) {
    // The menu previews name these (stage, level) pairs.
    const std::vector<std::pair<int, int>> one{{0, 3}, {0, 5}, {1, 3}, {1, 4}, {2, 2}, {2, 5}, {3, 4}, {5, 1}, {5, 3}, {5, 4},
                                               {5, 5}, {6, 1}, {6, 3}, {7, 3}, {7, 4}, {7, 5}, {8, 0}, {8, 2}, {8, 5}, {9, 5}};
    const std::vector<std::pair<int, int>> two{{0, 5}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 2}, {3, 4}, {3, 5}, {4, 2}, {4, 3}, {4, 5}};
    engine::log::Capture log;
    for (const auto& [resource, pairs] : {std::pair{"StageSets/MainStageSet", one}, std::pair{"StageSets/VolumeTwo", two}}) {
        auto set = readSet(resource);
        const auto stages = set->stages.GetValues();
        for (const auto& [s, l] : pairs) {
            ASSERT_LT(s, static_cast<int>(stages.size())) << resource;
            std::shared_ptr<Tessorin::Level> level;
            EXPECT_TRUE(stages[s]->TryGetLevel(l, level)) << resource << " " << s << "," << l;
        }
    }
}

TEST(StageSets, EveryLevelHasItsChordAndMenuNotes) {
    for (const auto& file : content::stageSetFiles()) {
        SCOPED_TRACE(file.resource);
        engine::log::Capture log;
        auto set = readSet(file.resource);
        const engine::Json chords = content::readJson("PuzzleAudio/" + set->chordsFileLocation);
        ASSERT_TRUE(chords.is_object()) << "no chords file " << set->chordsFileLocation;
        const auto stages = set->stages.GetValues();
        ASSERT_EQ(chords.at("stages").size(), stages.size());
        for (std::size_t s = 0; s < stages.size(); ++s) {
            const auto& stageEntry = chords["stages"][s];
            EXPECT_EQ(stageEntry.at("stage").get<std::string>(), std::to_string(s + 1));
            const auto levels = stages[s]->levels.GetValues();
            ASSERT_EQ(stageEntry.at("levels").size(), levels.size());
            for (std::size_t l = 0; l < levels.size(); ++l) {
                const auto& entry = stageEntry["levels"][l];
                SCOPED_TRACE(levels[l]->levelName);
                EXPECT_EQ(entry.at("level").get<std::string>(), std::to_string(l + 1));
                // One note per piece, so every arriving piece sounds and the arpeggio is whole.
                EXPECT_EQ(entry.at("chord").size(), static_cast<std::size_t>(levels[l]->pieces.Count()));
                // Tiles ping the second menu note; three fill every slot.
                EXPECT_EQ(entry.at("menuNotes").size(), 3u);
                for (const auto* key : {"chord", "menuNotes"})
                    for (const auto& n : entry[key]) EXPECT_TRUE(isNoteName(n.get<std::string>())) << n;
            }
        }
    }
}

TEST(StageSets, TheChordReaderGivesEveryPieceItsNoteAndEveryLevelThreeMenuNotes) {
    for (const auto& file : content::stageSetFiles()) {
        SCOPED_TRACE(file.resource);
        auto set = readSet(file.resource);
        // The puzzle documents carry the same notes, for sets the game does not give a
        // chords file to (the playtest set).
        std::vector<std::vector<std::string>> fromDocuments;
        for (const auto& stage : set->stages.GetValues())
            for (const auto& level : stage->levels.GetValues()) fromDocuments.push_back(level->GetChord());
        engine::log::Capture log;
        ChordPopulator().PopulateNotes(set.get());
        EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
        std::size_t i = 0;
        for (const auto& stage : set->stages.GetValues())
            for (const auto& level : stage->levels.GetValues()) {
                SCOPED_TRACE(level->levelName);
                EXPECT_EQ(static_cast<int>(level->GetChord().size()), level->pieces.Count());
                EXPECT_EQ(level->GetChord(), fromDocuments[i++]);
                EXPECT_EQ(level->GetMenuNotes().size(), 3u);
            }
    }
}

TEST(StageSets, BothVolumesHaveASongMomentForEveryLevelAndTheirThankYou) {
    // (The song clips themselves are named in the sets once they are packaged.)
    // The main volume's thank-you takes one moment, the second volume's three.
    for (const auto& [resource, thankYou] : {std::pair{"StageSets/MainStageSet", 1}, std::pair{"StageSets/VolumeTwo", 3}}) {
        SCOPED_TRACE(resource);
        engine::log::Capture log;
        auto set = readSet(resource);
        set->MarkCalculatedDataDirty();
        ASSERT_EQ(static_cast<int>(set->puzzleSongTimeStamps.size()), set->NumberOfLevels() + thankYou);
        EXPECT_TRUE(std::is_sorted(set->puzzleSongTimeStamps.begin(), set->puzzleSongTimeStamps.end()));
    }
}

}  // namespace
