/*
 * Each query maps the hand to a mouse button number and reads that button's level or edge from the
 * world's input state.
 */
#include "input/MockInput.h"

#include "engine/core/InputState.h"

bool MockInput::Trigger(Hand hand) { return engine::InputState::of(world()).getMouseButton(GetMouseButton(hand)); }
bool MockInput::TriggerDown(Hand hand) {
    return engine::InputState::of(world()).getMouseButtonDown(GetMouseButton(hand));
}
bool MockInput::TriggerUp(Hand hand) { return engine::InputState::of(world()).getMouseButtonUp(GetMouseButton(hand)); }
