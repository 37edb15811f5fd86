// Tilts the menu towards the surface below it. Stand-in: keeps the game state and its
// target angle.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class GameState;

class UiAngleService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(GameState* gameState) {
        _gameState = gameState;
        _targetAngle = 45.0f;
        SetupableBehaviour::Setup();
    }

private:
    GameState* _gameState = nullptr;
    float _targetAngle = 0.0f;
};
