/*
 * Stores a control's state, announces changes and records the focused control in a per-world
 * service.
 */
#include "interaction/Interactable.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tessorin {

namespace {
struct FocusedInteractable {
    engine::Ref<Interactable> control;
};
}  // namespace

Interactable* Interactable::focusedInteractable() {
    engine::World* world = engine::World::currentOrNull();
    // Without a world, or before the service exists, the answer is null.
    const FocusedInteractable* focused = world ? world->services().find<FocusedInteractable>() : nullptr;
    return focused ? focused->control.get() : nullptr;
}

void Interactable::interactableState(InteractableState value) {
    if (value == _interactableState) return;
    // Stored before the event fires, so handlers read the new state and may set another from
    // inside the call.
    _interactableState = value;
    onButtonStateChange(value);
    // A handler may already have moved the state on; read it again.
    if (value == InteractableState::clicked && _interactableState != InteractableState::clickedHover)
        world().services().get<FocusedInteractable>().control = this;
    // If a handler changed the state, that nested call has logged first.
    if (_logInteractions)
        engine::log::info(object().name() + " interactable state: " + std::string(ToString(value)));
}

}  // namespace Tessorin
