// Keeps the player variables in the current slot's player-variables file: loads them
// when made and again whenever the current slot changes (so one slot's flags never land
// in another's file), and writes the whole record on every change. Lives for the run.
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
    bool _loading = false;
    engine::ConnectionSet _connections{this};
};
