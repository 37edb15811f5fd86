// The render quality level in use (an index into the project's quality levels; what each
// level holds is the back end's business). It belongs to the current world (its context).
#pragma once

#include "engine/core/World.h"

namespace engine {

class QualitySettings {
public:
    static int level() { return service<Level>().value; }
    static void setLevel(int level) { service<Level>().value = level; }

private:
    struct Level {
        int value = 0;
    };
};

}  // namespace engine
