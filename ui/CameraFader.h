// Fades the view from and to black over one second of unscaled time, so fades run while
// the game is paused. Stand-in: tracks the opacity without images to draw.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class GameState;

class CameraFader : public engine::Behaviour {
public:
    static constexpr float FadeDuration = 1.0f;

    // The view starts fully black.
    void Setup(GameState* gameState);
    engine::Routine FadeIn();
    engine::Routine FadeOut();

    float opacity() const { return _opacity; }

private:
    GameState* _gameState = nullptr;
    float _opacity = 0.0f;
};
