/*
 * Turns a fingertip's position into hover and click calls on interaction listeners. Setup has to
 * run first, since it resolves the layer mask and the controller and subscribes the touch handler.
 * From then on onFrame owns the choice of the one hovered listener, and the pinch and touch clicks
 * both act on that choice. Losing the hover, by a miss, by a touch or by being disabled, goes
 * through HoverOffCurrent.
 */
#include "input/ButtonPusher.h"

#include <limits>

#include "core/base/Globals.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/HoverHelper.h"
#include "input/Player.h"
#include "interaction/InteractionListener.h"

namespace Tessorin {

void ButtonPusher::Setup(HoverHelper& fingerHoverHelper, Hand hand) {
    _fingerHoverHelper = &fingerHoverHelper;
    _hand = hand;
    const int layer = world().layers().layer("UIFingerCollider");
    // An unknown layer gives an empty mask instead of a shift by a negative number, and
    // TriggerEnteredFinger then rejects any collider. Layer 5 would give 32.
    _pushableLayer = layer < 0 ? 0u : 1u << layer;
    if (SceneFinder* finder = SceneFinder::I())
        if (Player* player = finder->player().get())
            if (Hands* hands = player->hands.get()) _controller = hands->GetHand(hand).controller;
    connections() += SubscribeMethod(fingerHoverHelper.OnTriggerEntered, this, &ButtonPusher::TriggerEnteredFinger);
    StateBehaviour::Setup();
}

float ButtonPusher::GetInteractionDistance() const {
    return _hitThisFrame ? _hit.distance : std::numeric_limits<float>::infinity();
}

engine::Vector3 ButtonPusher::GetCastDirection() const {
    // The order is a priority: a visible disclaimer overrides the recentre button, and both
    // override the menu.
    if (State* s = const_cast<ButtonPusher*>(this)->state()) {
        if (s->gameState.handTrackingDisclaimerVisible()) return s->gameState.handTrackingDisclaimerForward;
        if (s->gameState.recenterButtonVisible) return s->gameState.recenterButtonForward;
    }
    if (SceneFinder* finder = SceneFinder::I())
        if (engine::SceneObject* vrui = finder->vrui().get()) return vrui->transform().forward();
    return {0, 0, 1};
}

InteractionData ButtonPusher::MakeData() const {
    InteractionData data;
    data.hand = _hand;
    data.interactingTransform = &transform();
    return data;
}

void ButtonPusher::HoverOffCurrent() {
    if (InteractionListener* hovered = _hoveringListener.get()) hovered->HoverOff(MakeData());
    _hoveringListener.reset();
}

void ButtonPusher::onFrame() {
    Controller* controller = _controller.get();
    // While the hand grabs, the frame ends before the cast, so the hover, the hit and the ray keep
    // their last values. A null controller counts as neither grabbing nor creating.
    if (controller && controller->IsGrabbing()) return;
    const engine::Vector3 dir = GetCastDirection();
    const float length = glm::length(dir);
    // A direction of nearly zero length becomes a zero vector, which avoids dividing by zero.
    _ray = {transform().position(), length > 0.00001f ? dir / length : engine::Vector3{0.0f}};
    const bool creating = controller && controller->IsCreating();
    const float depth = creating ? Globals::ButtonCastDepthCreating : Globals::ButtonCastDepth;
    _hitThisFrame = engine::Physics::of(world()).raycast(_ray, _hit, depth, _pushableLayer);
    const HandTracking* ht = HandTracking::I();

    if (_hitThisFrame && active && _hit.collider) {
        InteractionListener* listener = InteractionListener::Find(_hit.collider->object());
        InteractionListener* hovered = _hoveringListener.get();
        // The old listener is left before the new one is entered, so two are not hovered at once.
        // The listener found may be null when the collider hit has none.
        if (hovered && hovered != listener) hovered->HoverOff(MakeData());
        // The second condition sends HoverOn again to the same listener if its hovered state was
        // cleared elsewhere while the ray stayed on it.
        if (hovered != listener || (hovered && !hovered->IsHovered())) {
            _hoveringListener = listener;
            if (listener) listener->HoverOn(MakeData());
        }
        if (InteractionListener* now = _hoveringListener.get();
            now && ht && ht->PinchDown(_hand, Finger::index) && !creating) {
            now->ClickDown(MakeData());
            _pinchedDown = true;
        }
    } else if (_hoveringListener) {
        HoverOffCurrent();
    }
    // A release counts only after a pinch that sent ClickDown, which _pinchedDown remembers
    // between frames.
    if (InteractionListener* now = _hoveringListener.get();
        _pinchedDown && now && ht && ht->PinchUp(_hand, Finger::index) && !creating) {
        _pinchedDown = false;
        now->ClickUp(MakeData());
    }
}

namespace {
// Both parameters are taken by value because the routine outlives the call that starts it. A
// listener destroyed during the wait reads as null and gets no ClickUp.
engine::Routine ClickUpNextFrame(engine::Ref<InteractionListener> listener, InteractionData data) {
    co_await engine::next_frame();
    if (InteractionListener* l = listener.get()) l->ClickUp(data);
}
}  // namespace

void ButtonPusher::TriggerEnteredFinger(engine::Collider& collider) {
    if (!((_pushableLayer >> collider.object().layer()) & 1u)) return;
    InteractionListener* hovered = _hoveringListener.get();
    // A touch counts only on the listener the ray already hovers, so brushing a neighbouring
    // button does nothing.
    if (!hovered || InteractionListener::Find(collider.object()) != hovered) return;
    hovered->ClickDown(MakeData());
    startRoutine(ClickUpNextFrame(hovered, MakeData()));
    // The routine holds its own reference, so clearing the hover here does not cancel the ClickUp.
    // Until onFrame hovers a listener again, further touches are ignored.
    HoverOffCurrent();
}

void ButtonPusher::onDisabled() {
    if (_hoveringListener) HoverOffCurrent();
}

}  // namespace Tessorin
