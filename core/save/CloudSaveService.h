// Moves the save folder into the folder the headset platform backs up to its cloud
// storage. A loader of the start-up group that finishes inside its own construction;
// when the switch fails the saves stay in the persistent data folder for this run.
#pragma once

#include "core/loading/Loader.h"

class State;

class CloudSaveService : public Loader {
public:
    explicit CloudSaveService(State& state);

private:
    State& _state;
};
