// The application's own life: a quit request the frame loop honours after the current
// frame. It belongs to the current world (its context): a new world has none.
#pragma once

#include "engine/core/World.h"

namespace engine {

class Application {
public:
    static void quit() { service<QuitRequest>().requested = true; }
    static bool quitRequested() { return service<QuitRequest>().requested; }

private:
    struct QuitRequest {
        bool requested = false;
    };
};

}  // namespace engine
