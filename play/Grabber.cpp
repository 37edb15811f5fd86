/*
 * Runs hovering as a cycle over three lists. Trigger contacts add touches and mark the listeners
 * seen in a physics step; the step queues a hover-off for touches left unmarked and then clears
 * the marks; the frame sends the queue before CheckInteractions runs. A touch stays listed until
 * its hover-off is sent, so renewed contact before then raises no second hover-on. Lost focus and
 * disabling feed the same queue.
 */
#include "play/Grabber.h"

#include <algorithm>
#include <string>

#include "core/models/InputModel.h"
#include "core/state/GameState.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "input/Controller.h"
#include "interaction/InteractionListener.h"

namespace Tessorin {

namespace {
// More listeners than a hand touches at once; beyond it the lists grow.
constexpr std::size_t kListenerSlots = 16;
}  // namespace

Grabber::Grabber() {
    _interactingListeners.reserve(kListenerSlots);
    _hoveringListeners.reserve(kListenerSlots);
    _hoverRemoval.reserve(kListenerSlots);
}

Hand Grabber::GetHand() const {
    const Controller* c = controller.get();
    return c ? c->hand : Hand::left;
}

void Grabber::Attach(Controller& c, engine::Rigidbody* body) {
    controller = &c;
    if (body) rigidBody = body;
}

InteractionData Grabber::GetInteractionData() const {
    InteractionData data;
    data.hand = GetHand();
    data.grabber = const_cast<Grabber*>(this);
    data.controller = controller;
    data.interactingRigidBody = rigidBody;
    // Without a body the record keeps its default interactingTransform, so readers must allow for
    // that.
    if (engine::Rigidbody* body = rigidBody.get()) data.interactingTransform = &body->transform();
    return data;
}

bool Grabber::CanInteractWithLayer(int layer) const {
    const Controller* c = controller.get();
    const std::uint32_t mask = c && c->IsCreating() ? interactableLayersCreating : interactableLayers;
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined. Layer 3, for example, passes when the mask contains 8.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// A missing input model counts as grabbing enabled, and a missing controller as a free hand.
bool Grabber::MayInteract() const {
    if (_input && !_input->grabEnabled()) return false;
    const Controller* c = controller.get();
    return !c || !c->IsGrabbing();
}

void Grabber::onStarted() {
    if (!rigidBody) rigidBody = getComponent<engine::Rigidbody>();
    if (State* s = State::instance()) {
        _gameState = &s->gameState;
        _input = &s->input;
        connections() += s->gameState.focusChanged.subscribe([this](bool focus) { UninteractIfFocusLost(focus); });
    }
}

void Grabber::UninteractIfFocusLost(bool focus) {
    if (!focus) ForceRemoveHoverAndInterActions();
}

// ForceRelease is called at once, but hovers are only queued here and end when SendHoverOffs next
// runs.
void Grabber::ForceRemoveHoverAndInterActions() {
    engine::log::info("Grabber " + object().name() + " Remove all interactions");
    ForceRelease();
    for (const Touch& t : _interactingListeners) QueueHoverOff(t.listener.get());
}

void Grabber::onTriggerEnter(engine::Collider& other) {
    if (CanInteractWithLayer(other.object().layer())) HoverOn(other);
}

void Grabber::onTriggerStay(engine::Collider& other) {
    if (CanInteractWithLayer(other.object().layer())) HoverStay(other);
}

void Grabber::HoverOn(engine::Collider& collider) {
    InteractionListener* listener = InteractionListener::Find(collider.object());
    if (!listener || !MayInteract()) return;
    const engine::Vector3 at = transform().position();
    auto it = std::find_if(_interactingListeners.begin(), _interactingListeners.end(),
                           [&](const Touch& t) { return t.listener.get() == listener; });
    const bool first = it == _interactingListeners.end();
    if (first) {
        _interactingListeners.push_back(Touch{listener, 0});
        it = _interactingListeners.end() - 1;
        if (_logInteractions) engine::log::info("HoverOn by " + collider.object().name());
    }
    // A second collider of the same listener raises the count to 2 and replaces the stored point,
    // without another hover call.
    ++it->contacts;
    it->point = collider.closestPoint(at);
    it->distance = engine::distance(it->point, at);
    // Called last, when the touch is complete; the iterator is not used afterwards, so a handler
    // may change the list.
    if (first) listener->HoverOn(GetInteractionData());
}

void Grabber::HoverStay(engine::Collider& collider) {
    InteractionListener* listener = InteractionListener::Find(collider.object());
    // Unlike HoverOn, this does not ask whether the hand is grabbing, so a touch begun before a
    // grab stays alive during it.
    if (!listener || (_input && !_input->grabEnabled())) return;
    // These raw pointers are only compared, not dereferenced, and are dropped at the next physics
    // step.
    if (std::find(_hoveringListeners.begin(), _hoveringListeners.end(), listener) == _hoveringListeners.end())
        _hoveringListeners.push_back(listener);
}

void Grabber::QueueHoverOff(InteractionListener* listener) {
    // Two physics steps without contact in one frame mark a listener twice; it gets one hover-off.
    if (!listener) return;
    for (const engine::Ref<InteractionListener>& queued : _hoverRemoval)
        if (queued.get() == listener) return;
    _hoverRemoval.emplace_back(listener);
}

void Grabber::onPhysicsStep() {
    std::erase_if(_interactingListeners, [](const Touch& t) { return !t.listener; });
    for (const Touch& t : _interactingListeners) {
        InteractionListener* listener = t.listener.get();
        if (std::find(_hoveringListeners.begin(), _hoveringListeners.end(), listener) != _hoveringListeners.end()) continue;
        if (_logInteractions && listener)
            engine::log::info("Marking " + listener->object().name() + " for hover off since not hovering this frame");
        QueueHoverOff(listener);
    }
    _hoveringListeners.clear();
}

// Walks by index and rereads the size on each pass, since a handler that queues more may make the
// vector reallocate.
void Grabber::SendHoverOffs() {
    // Hover-off handlers may queue more; they are sent in the same pass.
    for (std::size_t i = 0; i < _hoverRemoval.size(); ++i) {
        InteractionListener* listener = _hoverRemoval[i].get();
        // The touch goes before the handler is called, so InteractingCount no longer includes it
        // there.
        std::erase_if(_interactingListeners, [&](const Touch& t) { return t.listener.get() == listener || !t.listener; });
        if (listener) listener->HoverOff(GetInteractionData());
    }
    _hoverRemoval.clear();
}

void Grabber::onFrame() {
    SendHoverOffs();
    CheckInteractions();
}

}  // namespace Tessorin
