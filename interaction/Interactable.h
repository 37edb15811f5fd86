// The base of every control (buttons, toggles, switches, groups): one visual state that
// effects display, changed only through interactableState(). The control that last
// entered `clicked` is the focused one, which tells whether the hands are over the UI.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "interaction/InteractableState.h"
#include "interaction/InteractionListener.h"

namespace Tessorin {

class Interactable : public engine::Behaviour {
public:
    ~Interactable() override = 0;

    engine::Event<InteractableState> onButtonStateChange;
    bool active = true;  // accepts interaction
    engine::Ref<InteractionListener> cursorInteractions;  // scene setting
    bool _logInteractions = false;                        // scene setting

    InteractableState interactableState() const { return _interactableState; }
    // Equal values do nothing. Otherwise stores, fires onButtonStateChange, and when the
    // value is `clicked` and the handlers did not move it on to clickedHover, focuses it.
    void interactableState(InteractableState value);

    // The control that last entered `clicked` in this run; never cleared, null once destroyed.
    static Interactable* focusedInteractable();

private:
    InteractableState _interactableState = InteractableState::normal;
};

inline Interactable::~Interactable() = default;

}  // namespace Tessorin
