// The intro step that shows the title: sends SET_GAME_MODE title (not waiting) and, once
// set up, loads the title puzzle. Stand-in: the intro runs it by hand, not as a step.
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
    void Run();

private:
    StaticPuzzleLoader* _staticPuzzleLoader = nullptr;
};
