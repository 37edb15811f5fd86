// The main road, heard: the first campaign level is opened and solved by the scripted
// player while the game's sound renders offline on the world's clock. The render holds
// the grid's pops as the cells spawn, each arriving piece's chord note, and the solved
// level's arpeggio, each where the game played it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../play_support/ScriptedPlayer.h"
#include "GameRun.h"
#include "audio/AudioUtils.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/io/PersistentData.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PuzzleLoader.h"
#include "tests/engine_audio/AudioKit.h"

namespace {

constexpr std::size_t kRate = engine::Audio::kSampleRate;
// Windows of 60 ms: long enough to tell the chord's notes apart, short enough to place them.
constexpr std::size_t kWindow = kRate * 60 / 1000;
constexpr std::size_t kFrame = kRate / 72 + 1;

double frequencyOf(const std::string& note) {
    const int midi = *AudioUtils::KeyToInt(note) - 12;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

struct Heard {
    engine::OfflineAudioOutput output;
    std::vector<float> left;
    double at(double hz, std::size_t from) const {
        if (from + kWindow > left.size()) return 0;
        return audiokit::magnitude({left.begin() + from, left.begin() + from + kWindow}, hz);
    }
    float rms(std::size_t from, std::size_t count) const {
        if (from >= left.size()) return 0;
        return audiokit::rms({left.begin() + from, left.begin() + std::min(left.size(), from + count)});
    }
    // A note starts near `when`: its frequency is much stronger just after than just before.
    bool starts(const std::string& note, std::size_t when) const {
        const double hz = frequencyOf(note);
        const double before = at(hz, when > kWindow + kFrame ? when - kWindow - kFrame : 0);
        const double after = at(hz, when + kFrame);
        return after > 5 * before && after > 1.0;
    }
};

}  // namespace

TEST(ScriptedSolveSound, TheRenderHoldsTheSpawnPopsTheChordNotesAndTheSolveArpeggioWhereTheyWerePlayed) {
    engine::TempPersistentData data;
    GameRun game;
    Heard heard;
    engine::Audio::of(game.world).setOutput(&heard.output);
    ASSERT_TRUE(game.untilSetupFinished());
    for (int i = 0; i < 72 * 3; ++i) game.frame();  // the title puzzle has spawned and gone quiet

    State& state = game.state();
    std::shared_ptr<Tessorin::Level> level;
    ASSERT_TRUE(state.mainStageSet->TryGetLevel(0, level));
    const std::vector<std::string> chord = level->GetChord();
    ASSERT_GE(chord.size(), 3u);
    PieceCollection& pieces = *game.scene.setup->_pieceCollection;
    Grid& grid = *game.scene.grid;

    // Where, in the render, the game played what: the sample reached when it happened.
    std::vector<std::size_t> cellSpawns, arrivals, completions;
    auto arrived = pieces.OnPieceAdded.subscribe([&](const std::string&) { arrivals.push_back(heard.output.frameCount()); });
    auto completed = state.activeLevel.onActiveLevelCompleted.subscribe([&] { completions.push_back(heard.output.frameCount()); });
    const std::size_t opened = heard.output.frameCount();
    Dispatcher::Dispatch(OpenLevelAction(level));
    PuzzleLoader& loader = *game.scene.setup->_puzzleLoader;
    for (int i = 0, cells = grid.Count(); i < 72 * 10 && (loader.IsLoadingPuzzle() || grid.Count() == 0); ++i) {
        game.frame();
        if (grid.Count() > cells) cellSpawns.push_back(heard.output.frameCount());
        cells = grid.Count();
    }
    ASSERT_EQ(arrivals.size(), static_cast<std::size_t>(level->pieces.Count()));
    ASSERT_FALSE(cellSpawns.empty());

    ScriptedPlayer::Options options;
    options.frameSeconds = GameRun::FrameSeconds;
    ScriptedPlayer player(game.platform.headset(), [&] { game.frame(); }, options);
    EXPECT_EQ(player.Solve(*level, pieces), level->pieces.Count());
    for (int i = 0; i < 72; ++i) game.frame();
    ASSERT_EQ(completions.size(), 1u);
    heard.left = heard.output.channel(0);

    // Quiet while the level opens, then the pops: sound within a frame of the first cell.
    const std::size_t firstPop = cellSpawns.front();
    EXPECT_LT(heard.rms(opened, std::min(firstPop - opened, kWindow)), 1e-3f);
    EXPECT_GT(heard.rms(firstPop - kFrame, 2 * kFrame + kWindow), 0.01f);
    // Each arriving piece sounds the next note of the chord, then, and no other note.
    for (std::size_t n = 0; n < arrivals.size() && n < chord.size(); ++n) {
        EXPECT_TRUE(heard.starts(chord[n], arrivals[n])) << "piece " << n + 1 << " " << chord[n];
        EXPECT_FALSE(heard.starts(chord[n], arrivals[n] + kRate / 2)) << "piece " << n + 1 << " half a second later";
        EXPECT_FALSE(heard.starts("F#4", arrivals[n])) << "piece " << n + 1 << ": a note of no piece";
    }
    // The solved level's chord, a note every 0.05 s from the completion.
    const std::size_t step = kRate / 20;
    for (std::size_t k = 0; k < chord.size(); ++k)
        EXPECT_TRUE(heard.starts(chord[k], completions.front() + k * step)) << "arpeggio note " << k + 1 << " " << chord[k];
    engine::Audio::of(game.world).setOutput(nullptr);
}
