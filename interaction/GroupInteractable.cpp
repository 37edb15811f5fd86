/*
 * Subscribes the group to the state event of every member present at start, then works out the
 * group's own state each time a member reports a change. The result goes through the inherited
 * setter, so the group's own event fires only on a real change.
 */
#include "interaction/GroupInteractable.h"

#include "core/util/MethodHandler.h"

namespace Tessorin {

void GroupInteractable::onStarted() {
    for (const engine::Ref<Interactable>& member : _interactables)
        if (Interactable* m = member.get())
            connections() += SubscribeMethod(m->onButtonStateChange, this, &GroupInteractable::CheckToUpdateState);
}

void GroupInteractable::CheckToUpdateState(InteractableState state) {
    switch (_method) {
        case Method::copyAnyNewState:
            interactableState(state);
            return;
        case Method::prioritizeHover:
            // The argument is ignored here; members are scanned instead. If A returns to normal
            // while B is clicked, the group keeps normalHover.
            if (AnyInteractableInteracted() && interactableState() == InteractableState::normal)
                interactableState(InteractableState::normalHover);
            if (interactableState() == InteractableState::normalHover && !AnyInteractableInteracted())
                interactableState(InteractableState::normal);
            return;
    }
}

bool GroupInteractable::AnyInteractableInteracted() const {
    for (const engine::Ref<Interactable>& member : _interactables)
        if (const Interactable* m = member.get(); m && m->interactableState() != InteractableState::normal) return true;
    return false;
}

}  // namespace Tessorin
