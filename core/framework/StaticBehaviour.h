// The shared host on which plain (non-scene) objects run their timed routines and
// delayed calls. Made on first use as a scene object "StaticBehaviour" in the game's
// world; made again after it was destroyed. Stopping its routines stops all of theirs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

class StaticBehaviour : public engine::Behaviour {
public:
    // The host, created when needed; null (with an error line) before a world is known.
    static StaticBehaviour* GetInstance();

    // The world new hosts are made in; start-up names its own. Passing another world
    // drops the old host's handle (it stays in its own world).
    static void UseWorld(engine::World* world);

private:
    static engine::Ref<StaticBehaviour> _instance;
    static engine::World* _world;
};
