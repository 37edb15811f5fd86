// The intro step that spawns the title puzzle. Stand-in: keeps the title loader.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class StaticPuzzleLoader;

class SpawnTitleStep : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(StaticPuzzleLoader* staticPuzzleLoader) {
        _staticPuzzleLoader = staticPuzzleLoader;
        SetupableBehaviour::Setup();
    }

private:
    StaticPuzzleLoader* _staticPuzzleLoader = nullptr;
};
