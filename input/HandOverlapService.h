// Tells whether the two hands overlap. Stand-in: keeps the game state.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class GameState;

class HandOverlapService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(GameState* gameState) {
        _gameState = gameState;
        SetupableBehaviour::Setup();
    }

private:
    GameState* _gameState = nullptr;
};
