// The player's persistent flags: whether the puzzle song was heard, and the ids of the
// custom puzzles shared to the chat service. Stored as JSON text in the player-variables
// file of the save slot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/Json.h"

class PlayerVariables {
public:
    engine::Event<> onVarsChanged;

    std::vector<std::string> sharedPuzzleIds;

    bool playedPuzzleSong() const { return _playedPuzzleSong; }
    void setPlayedPuzzleSong(bool value);

    // Back to a fresh record without an event (another save slot's record is loaded next).
    void Reset() {
        _playedPuzzleSong = false;
        sharedPuzzleIds.clear();
    }

    // Appends an id the list does not hold yet, then fires onVarsChanged.
    void AddSharedPuzzleId(const std::string& id);

    // {"playedPuzzleSong":"True"|"False","sharedPuzzleIds":[...]}
    engine::Json Serialize() const;

    // Applies the keys present. The ids go in first and the flag's change event fires
    // last, so a save made by a listener writes the whole record. A flag text that is
    // not a truth value throws std::invalid_argument before anything changes.
    void FromJSON(const engine::Json& json);

private:
    bool _playedPuzzleSong = false;
};
