/*
 * Passes a listener's hover and click events on as the target's own, with `_hovered` filtering out
 * repeated hover events.
 */
#include "ui/VrInteractable.h"

void VrInteractable::onCreated() {
    if (!cursorInteractions) return;
    const engine::Subscriber me = engine::Subscriber::of(this);
    Tessorin::InteractionListener& l = *cursorInteractions;
    connections() += l.OnHoverOn.subscribe(me, [this](const Tessorin::InteractionData&) {
        // A repeated hover on is dropped, so OnHoverOn and OnHoverOff strictly alternate.
        if (_hovered) return;
        _hovered = true;
        interactableState(InteractableState::normalHover);
        OnHoverOn.fire();
    });
    connections() += l.OnHoverOff.subscribe(me, [this](const Tessorin::InteractionData&) {
        if (!_hovered) return;
        _hovered = false;
        interactableState(InteractableState::normal);
        OnHoverOff.fire();
    });
    connections() += l.OnClickDown.subscribe(me, [this](const Tessorin::InteractionData&) { OnClick.fire(); });
}
