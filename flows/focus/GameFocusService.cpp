/*
 * Stops the game clock and clears the focus flag when the headset or application loses focus, and
 * undoes both when it returns. Headset events, subscribed to only under the Oculus SDK, and the
 * application callbacks all end in PauseGame() or ResumeGame(). Pausing is unconditional, but
 * resuming must pass CanResume().
 */
#include "flows/focus/GameFocusService.h"

#include "core/state/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "core/headset/VrUtils.h"
#include "platform/headset/HeadsetManager.h"

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void GameFocusService::Setup(GameState* gameState) {
    _gameState = gameState;
    if (VrUtils::GetSDK() == SDK::oculus) SetupOculus();
}

void GameFocusService::SetupOculus() {
    using platform::HeadsetManager;
    connections() += HeadsetManager::inputFocusLost().subscribe([this] { PauseGame(); });
    connections() += HeadsetManager::headsetUnmounted().subscribe([this] { PauseGame(); });
    connections() += HeadsetManager::trackingLost().subscribe([this] { PauseGame(); });
    connections() += HeadsetManager::inputFocusAcquired().subscribe([this] { ResumeGame(); });
    connections() += HeadsetManager::headsetMounted().subscribe([this] { ResumeGame(); });
    connections() += HeadsetManager::trackingAcquired().subscribe([this] { ResumeGame(); });
}

void GameFocusService::PauseGame() {
    // The clock stops even when no game state is set.
    if (_gameState) _gameState->setHasFocus(false);
    world().clock().setTimeScale(0.0f);
}

void GameFocusService::ResumeGame() {
    // One returning signal may not be enough: on rift, putting the headset on without VR focus
    // leaves the game paused.
    if (!CanResume()) return;
    if (_gameState) _gameState->setHasFocus(true);
    world().clock().setTimeScale(1.0f);
}

bool GameFocusService::CanResume() const {
    using platform::HeadsetManager;
    switch (VrUtils::GetHmd()) {
        case HMD::rift: return HeadsetManager::hasInputFocus() && HeadsetManager::hasVrFocus();
        // These resume on any signal, without asking HeadsetManager.
        case HMD::picoNeo: case HMD::picoNeo4: return true;
        default: return HeadsetManager::hasInputFocus();
    }
}

void GameFocusService::onFocus(bool hasFocus) {
    engine::log::info(std::string("[GameFocusService] Application focus changed to ") + TrueFalse(hasFocus));
    if (hasFocus) ResumeGame();
    else PauseGame();
}

void GameFocusService::onPause(bool paused) {
    engine::log::info(std::string("[GameFocusService] Application paused changed to ") + TrueFalse(paused));
    if (paused) PauseGame();
    else ResumeGame();
}
