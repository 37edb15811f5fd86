// The shared host on which plain (non-scene) objects run their timed routines and
// delayed calls. Made on first use as a scene object "StaticBehaviour" in the current
// world; made again after it was destroyed. Stopping its routines stops all of theirs.
#pragma once

#include "engine/core/Behaviour.h"

class StaticBehaviour : public engine::Behaviour {
public:
    // The current world's host, created when needed; null (with an error line) when no
    // world lives.
    static StaticBehaviour* GetInstance();
};
