// Turns the editor menu's controls into commands. Stand-in: keeps the title loader.
#pragma once

#include "engine/core/Behaviour.h"

class StaticPuzzleLoader;

class EditorController : public engine::Behaviour {
public:
    void Setup(StaticPuzzleLoader* staticPuzzleLoader) {
        _staticPuzzleLoader = staticPuzzleLoader;
        _isSetup = true;
    }
    bool IsSetup() const { return _isSetup; }

private:
    StaticPuzzleLoader* _staticPuzzleLoader = nullptr;
    bool _isSetup = false;
};
