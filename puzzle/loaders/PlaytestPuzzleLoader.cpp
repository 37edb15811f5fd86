/*
 * The constructor does the work in a fixed order: it settles the date address, fills the playtest
 * model from the puzzle set, then starts the fetch. The levels are therefore in place even when no
 * routine host exists.
 */
#include "puzzle/loaders/PlaytestPuzzleLoader.h"

#include <memory>

#include "core/framework/StaticBehaviour.h"
#include "core/save/CustomPuzzleProgressSaver.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/io/Web.h"
#include "puzzle/StageSetParser.h"
#include "core/puzzle/Level.h"

PlaytestPuzzleLoader::PlaytestPuzzleLoader(State& state, std::string_view puzzleSet, Tessorin::StageSetParser& parser)
    : _state(state), _parser(parser) {
    if (std::optional<std::string> host = engine::Settings::get(HostSetting); host && !host->empty()) {
        std::string origin = *host;
        while (!origin.empty() && origin.back() == '/') origin.pop_back();
        _expirationDateUrl = origin + std::string(DatePath);
    }
    ParsePuzzles(puzzleSet);
    StaticBehaviour* host = StaticBehaviour::GetInstance();
    if (!host) {
        engine::log::error("[PlaytestPuzzleLoader] Could not load playtest end date: no routine host");
        return;
    }
    host->startRoutine(LoadExpirationDateStringFromWeb(&_state, _expirationDateUrl));
}

void PlaytestPuzzleLoader::ParsePuzzles(std::string_view puzzleSet) {
    std::shared_ptr<Tessorin::StageSet> set = _parser.StageSetFromText(puzzleSet);
    // An unparsed or empty set leaves the model as it was, and the constructor still goes on to
    // the fetch.
    if (!set || set->stages.Count() == 0) return;
    std::shared_ptr<Tessorin::Stage> stage = set->stages.Get(0);
    PlaytestLevelsModel& model = _state.playtestLevels;
    model.meta.puzzleTestName = stage->stageName;
    std::vector<std::shared_ptr<Tessorin::Level>> levels;
    for (const auto& level : stage->levels) levels.push_back(level);
    model.AddLevels(levels);
    for (const auto& level : levels) {
        level->category = Tessorin::Category::playtest;
        Progress progress = Progress::Unlocked;
        LevelProgress record;
        // Only a stored record with a known progress name replaces Unlocked; a level without a
        // record starts unlocked with no warning.
        if (CustomPuzzleProgressSaver::TryLoadProgress(level->id, record)) {
            if (std::optional<Progress> stored = ProgressFromName(record.progress)) progress = *stored;
            else
                engine::log::warning("[PlaytestPuzzleLoader] Stored progress \"" + record.progress + "\" of " +
                                     level->id + " is not a progress value; starting unlocked");
        }
        level->setProgress(progress);
    }
}

// The address is taken by value because the routine's frame needs its own copy across the wait; a
// reference could outlive the loader's string.
engine::Routine PlaytestPuzzleLoader::LoadExpirationDateStringFromWeb(State* state, std::string url) {
    if (url.empty()) {
        engine::log::info("[PlaytestPuzzleLoader] Could not load playtest end date: no web site host is set");
        co_return;
    }
    engine::WebRequestPtr request = engine::WebRequest::get(url);
    co_await engine::Web::shared().sendAndWait(request);
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::log::error("[PlaytestPuzzleLoader] Could not load playtest end date: " + request->error());
        co_return;
    }
    // Comes after the wait and before the first use of state. It compares addresses only, so a
    // State that is gone is not touched.
    if (State::instance() != state) co_return;  // the game that asked has gone
    state->playtestLevels.setExpirationDateString(request->text());
}
