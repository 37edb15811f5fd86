// Keeps the player variables in the player-variables file of the slot current at
// start-up: loads them once when made, then writes the whole record on every change.
// Lives for the whole run.
#pragma once

#include <string>

#include "engine/core/Event.h"

class State;
class PlayerVariables;

class PlayerVariableSaver {
public:
    explicit PlayerVariableSaver(State& state);
    PlayerVariableSaver(const PlayerVariableSaver&) = delete;
    PlayerVariableSaver& operator=(const PlayerVariableSaver&) = delete;

    // Deletes the current slot's file when there is one.
    void Clear();

    void Save();
    void LoadIfExists();
    std::string GetFilePath() const;
    std::string GetFileName() const;

private:
    State& _state;
    PlayerVariables& _vars;
    engine::ConnectionSet _connections;
};
