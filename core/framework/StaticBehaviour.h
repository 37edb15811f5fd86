// The shared host on which plain (non-scene) objects run their timed routines and
// delayed calls. Made on first use as a scene object "StaticBehaviour" in the current
// world; made again after it was destroyed. Stopping its routines stops all of theirs.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class StaticBehaviour : public engine::Behaviour {
public:
    // The current world's host, created when needed; null (with an error line) when no
    // world lives.
    static StaticBehaviour* GetInstance();
};

// The routines one plain object runs on the shared host, so it can stop its own (and only
// its own) when it goes; a routine that ended is forgotten at the next start.
class StaticRoutines {
public:
    StaticRoutines() = default;
    StaticRoutines(const StaticRoutines&) = delete;
    StaticRoutines& operator=(const StaticRoutines&) = delete;
    ~StaticRoutines() { StopAll(); }

    // False (with the host's error line) when no world lives.
    bool Start(engine::Routine routine);
    void StopAll();

private:
    std::vector<engine::RoutineHandle> _handles;
};
