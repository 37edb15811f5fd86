// Stops game time while the headset does not have the player's attention (input focus
// lost, headset taken off, tracking lost, application unfocused or paused) and starts it
// again when the headset allows: GameState.hasFocus and the time scale follow. Unscaled
// time runs on, so fades and real-time routines keep going.
#pragma once

#include "engine/core/Behaviour.h"

class GameState;

class GameFocusService : public engine::Behaviour {
public:
    void Setup(GameState* gameState);
    void SetupOculus();

    void PauseGame();
    // Only when CanResume().
    void ResumeGame();
    bool CanResume() const;

protected:
    void onFocus(bool hasFocus) override;
    void onPause(bool paused) override;

private:
    GameState* _gameState = nullptr;
};
