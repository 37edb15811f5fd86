// Reads the packaged playtest stage set into the playtest level model (first stage only,
// with stored progress applied) and fetches the playtest end-date text from the game's
// web site once, on the shared routine host. The site's address is the deployment
// setting "websiteHost" (an origin such as "https://host"); without it nothing is sent.
// A failed fetch is logged and leaves the model's text as it was; there is no retry.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

class State;
namespace Tessorin {
class StageSetParser;
}

class PlaytestPuzzleLoader {
public:
    static constexpr std::string_view HostSetting = "websiteHost";
    static constexpr std::string_view DatePath = "/puzzles/date.txt";

    PlaytestPuzzleLoader(State& state, std::string_view puzzleSet, Tessorin::StageSetParser& parser);

    void ParsePuzzles(std::string_view puzzleSet);
    // The fetch, as a routine of its own: it keeps nothing of the loader, so it may
    // outlive it; it writes the model only while its State is still the game's.
    static engine::Routine LoadExpirationDateStringFromWeb(State* state, std::string url);

    // Empty when the host setting is missing.
    const std::string& expirationDateUrl() const { return _expirationDateUrl; }

private:
    State& _state;
    Tessorin::StageSetParser& _parser;
    std::string _expirationDateUrl;
};
