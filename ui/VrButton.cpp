/*
 * Translates the events of a cursor listener into a control state and the button's own events.
 * onStarted wires the listener to the four handlers, and these share the interactable state, which
 * is both what the button shows and what ClickDown consults to drop repeats. With no listener set,
 * the button never reacts.
 */
#include "ui/VrButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "input/Haptics.h"

void VrButton::onStarted() {
    if (!cursorInteractions) return;
    const engine::Subscriber me = engine::Subscriber::of(this);
    Tessorin::InteractionListener& l = *cursorInteractions;
    connections() += l.OnHoverOn.subscribe(me, [this](const Tessorin::InteractionData& d) { HoverOn(d); });
    connections() += l.OnHoverOff.subscribe(me, [this](const Tessorin::InteractionData&) { HoverOff(); });
    connections() += l.OnClickDown.subscribe(me, [this](const Tessorin::InteractionData&) { ClickDown(); });
    connections() += l.OnClickUp.subscribe(me, [this](const Tessorin::InteractionData&) { ClickUp(); });
}

void VrButton::HoverOn(const Tessorin::InteractionData& data) {
    if (!active) return;
    Haptics::SoftTap(data.hand);
    interactableState(InteractableState::normalHover);
}

void VrButton::HoverOff() {
    if (active) interactableState(InteractableState::normal);
}

void VrButton::ClickDown() {
    // The clicked state doubles as the guard: a second click down that finds it set fires nothing.
    if (!active || interactableState() == InteractableState::clicked) return;
    // Set before OnClick fires, so handlers already see the button as clicked.
    interactableState(InteractableState::clicked);
    if (_logInteractions)
        engine::log::info(object().name() + " clickedDown at " + std::to_string(world().clock().unscaledTime()));
    OnClick.fire();
}

void VrButton::ClickUp() {
    if (!active) return;
    interactableState(cursorInteractions && cursorInteractions->IsHovered() ? InteractableState::normalHover
                                                                             : InteractableState::normal);
    OnClickUp.fire();
}
