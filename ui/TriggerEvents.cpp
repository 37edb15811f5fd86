/*
 * Turns physics contacts into flags and events for touch controls. TriggerEvents only records
 * contacts in its flags, and TwoStepTouch polls the flags of two such volumes after the frame.
 * Switch and UiButton skip the flags and answer contacts directly, once `active` and the layer
 * mask let the contact through.
 */
#include "ui/TriggerEvents.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"

namespace {
// The range test must come first, since shifting a 32-bit value by a negative count or by 32 or
// more is undefined. Mask 4 admits layer 2 only: 4 >> 2 is 1.
bool inMask(std::uint32_t mask, const engine::Collider& c) {
    const int layer = c.object().layer();
    return layer >= 0 && layer < 32 && (mask >> layer & 1u) != 0;
}
}  // namespace

// The member pointer lets one routine serve both the enter and the exit flag.
engine::Routine TriggerEvents::Pulse(bool TriggerEvents::*flag) {
    this->*flag = true;
    co_await engine::next_frame();
    this->*flag = false;
}

void TriggerEvents::onTriggerEnter(engine::Collider&) { startRoutine(Pulse(&TriggerEvents::triggerEnter)); }
void TriggerEvents::onTriggerStay(engine::Collider&) { triggerStay = true; }
void TriggerEvents::onTriggerExit(engine::Collider&) {
    // Cleared at any exit; if another collider is still inside, its next stay contact sets the
    // flag again.
    triggerStay = false;
    startRoutine(Pulse(&TriggerEvents::triggerExit));
}

void TwoStepTouch::onAfterFrame() {
    if (!_hover || !_click) return;
    if (_hover->triggerEnter) OnHoverOn.fire();
    // Leaving the hover volume while still touching the click volume does not count as hover off.
    if (_hover->triggerExit && !_click->triggerStay) OnHoverOff.fire();
    if (_click->triggerEnter && _hover->triggerStay) OnClickStart.fire();
    if (_click->triggerExit && !_hover->triggerStay) OnClickEnd.fire();
}

void Switch::onTriggerEnter(engine::Collider& other) {
    if (!active || !inMask(interactableLayers, other)) return;
    if (_active) DeActivate();
    else Activate();
}

// Handlers run before _active changes, so isActivated() still answers false inside OnActivated.
void Switch::Activate() {
    if (_anim) _anim->play("ButtonDownCheckbox");
    OnActivated.fire();
    _active = true;
}

void Switch::DeActivate() {
    if (_anim) _anim->play("ButtonUpCheckbox");
    OnDeActivated.fire();
    _active = false;
}

void UiButton::onTriggerEnter(engine::Collider& other) {
    if (!active || !inMask(interactableLayers, other)) return;
    if (_anim) _anim->play("ButtonDown");
    OnDown.fire();
}

void UiButton::onTriggerExit(engine::Collider& other) {
    if (!active || !inMask(interactableLayers, other)) return;
    if (_anim) _anim->play("ButtonUp");
    OnUp.fire();
}
