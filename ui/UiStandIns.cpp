// Out-of-line parts of the UI stand-ins.
#include <string>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/localisation/Localisation.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "ui/CameraFader.h"
#include "ui/LanguageService.h"
#include "ui/MenuService.h"
#include "play/Grid.h"
#include "ui/PageGroup.h"

// Starts fully black, with the game state told so, until a FadeIn clears it.
void CameraFader::Setup(GameState* gameState) {
    _gameState = gameState;
    _opacity = 1.0f;
    if (_gameState) _gameState->setFaded(true);
}

// Opacity is worked out from the time elapsed since the start, not summed per frame, so frame rate
// does not change the length. Unscaled time keeps the fade moving when game time is slowed or
// stopped. A quarter of the way through FadeDuration, t is 0.25 and the opacity 0.75.
engine::Routine CameraFader::FadeIn() {
    engine::log::info("[CameraFader] Start fading in (black to game)");
    const float start = world().clock().unscaledTime();
    _opacity = 1.0f;
    while (_opacity > 0.0f) {
        co_await engine::next_frame();
        const float t = (world().clock().unscaledTime() - start) / FadeDuration;
        // Landing on exactly 0 is what ends the loop.
        _opacity = t >= 1.0f ? 0.0f : 1.0f - t;
    }
    // Cleared only once no black is left, while FadeOut sets the flag before any black appears;
    // the flag thus covers the whole of both fades.
    if (_gameState) _gameState->setFaded(false);
}

engine::Routine CameraFader::FadeOut() {
    if (_gameState) _gameState->setFaded(true);
    engine::log::info("[CameraFader] Start fading out (game to black)");
    const float start = world().clock().unscaledTime();
    _opacity = 0.0f;
    while (_opacity < 1.0f) {
        co_await engine::next_frame();
        const float t = (world().clock().unscaledTime() - start) / FadeDuration;
        _opacity = t >= 1.0f ? 1.0f : t;
    }
}

// The device's language is the starting choice and a stored one replaces it if it parses. A stored
// value that does not parse is logged and left in the preferences.
LanguageService::LanguageService() {
    Dispatcher::Register(this, &LanguageService::OnAction);
    Language language = engine::Device::systemLanguage();
    if (engine::Prefs::hasKey(std::string(LanguagePrefKey))) {
        const std::string stored = engine::Prefs::getString(std::string(LanguagePrefKey));
        if (auto parsed = engine::parseSystemLanguage(stored)) language = *parsed;
        else engine::log::warning("[LanguageService] Stored language \"" + stored + "\" is not a language; using the device's");
    }
    Localisation::setLanguage(language);
}

// Names the same object and method as the registration in the constructor, so the dispatcher keeps
// no handler to a destroyed service.
LanguageService::~LanguageService() { Dispatcher::Unregister(this, &LanguageService::OnAction); }

void LanguageService::OnAction(const ControllerAction& action) {
    // The type must be checked before As, which reads the action as a SetLanguageAction.
    if (action.type != ControllerActionType::SET_LANGUAGE) return;
    const Language language = action.As<SetLanguageAction>().language;
    Localisation::setLanguage(language);
    // Saved as the name that parseSystemLanguage reads back in the constructor at the next start,
    // so the two must agree on the spelling.
    engine::Prefs::setString(std::string(LanguagePrefKey), std::string(engine::toString(language)));
}

void MenuService::Setup(State* state, Tessorin::PageGroup* pageGroup, Grid* grid) {
    _state = state;
    _pageGroup = pageGroup;
    _grid = grid;
    Dispatcher::Register(this, &MenuService::OnAction);
}

// Undoes the registration made in Setup, not in a constructor; the handler is bound only between
// these two calls.
void MenuService::onDestroyed() { Dispatcher::Unregister(this, &MenuService::OnAction); }

void MenuService::OnAction(const ControllerAction&) {}
