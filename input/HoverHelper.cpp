/*
 * Finds what a fingertip touches in the way the chosen method sets. The overlap refills a fixed
 * array of colliders each frame, while trigger contacts and sweeps add listeners to a list that
 * each physics step empties. HoveringOverLayer reads whichever of the two stores belongs to the
 * method.
 */
#include "input/HoverHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/InteractionListener.h"

using Tessorin::InteractionListener;

void HoverHelper::onCreated() {
    _rigidBody = getComponent<engine::Rigidbody>();
    // More listeners than this at one fingertip are not a real case; reserving keeps the
    // physics steps free of allocation.
    _interactingListeners.reserve(16);
}

bool HoverHelper::HoveringOverLayer(std::uint32_t layers, std::vector<InteractionListener*>& hovered) const {
    hovered.clear();
    if (_method == HoverDetectionMethod::OverlapSphere) {
        for (engine::Collider* c : _tipCollisions) {
            // Unfilled slots are null. The mask has one bit per layer: for layer 3, a mask of 8
            // shifted right by 3 leaves 1, a match.
            if (!c || !((layers >> c->object().layer()) & 1u)) continue;
            // A collider without a listener does not end the search; the next slot is tried.
            if (InteractionListener* listener = InteractionListener::Find(c->object())) {
                hovered.push_back(listener);
                return true;
            }
        }
        return false;
    }
    for (const engine::Ref<InteractionListener>& ref : _interactingListeners)
        if (InteractionListener* listener = ref.get(); listener && ((layers >> listener->object().layer()) & 1u))
            hovered.push_back(listener);
    return !hovered.empty();
}

void HoverHelper::onFrame() {
    switch (_method) {
        case HoverDetectionMethod::SweepTest: {
            engine::Rigidbody* body = _rigidBody.get();
            // The sweep needs a body, so without one this method detects nothing.
            if (!body) return;
            const engine::Vector3 v = body->velocity();
            const float length = glm::length(v);
            // Only the direction of motion matters, not the speed: a velocity of (0, 0, 0.5) gives
            // (0, 0, 1). Near rest, dividing by the length could give infinite or NaN components,
            // so the direction is zero instead.
            const engine::Vector3 dir = length > 1e-5f ? v / length : engine::Vector3{0.0f};
            engine::RaycastHit hit;
            // Hits are added in the frame step but emptied in the physics step, so those of
            // several frames between two physics steps gather in the list.
            if (body->sweepTest(dir, hit, SweepDist) && hit.collider && OnInteractableLayer(hit.collider->object().layer()))
                AddTouched(*hit.collider);
            return;
        }
        case HoverDetectionMethod::OverlapSphere:
            // The overlap may find fewer colliders than there are slots, so without this the rest
            // could still hold last frame's.
            _tipCollisions.fill(nullptr);
            engine::Physics::of(world()).overlapSphere(transform().position(), GrabRadius, _tipCollisions,
                                                       interactableLayers);
            return;
        case HoverDetectionMethod::TriggerEnter:
            return;
    }
}

void HoverHelper::onTriggerEnter(engine::Collider& other) {
    if (OnInteractableLayer(other.object().layer())) OnTriggerEntered(other);
}

void HoverHelper::onTriggerStay(engine::Collider& other) {
    // Uses the stay contact because the list is emptied at each physics step: an entry comes once,
    // and a lasting touch has to be added again every step.
    if (_method == HoverDetectionMethod::TriggerEnter && OnInteractableLayer(other.object().layer())) AddTouched(other);
}

void HoverHelper::AddTouched(engine::Collider& collider) {
    InteractionListener* listener = InteractionListener::Find(collider.object());
    if (!listener) return;
    // An object with several colliders leads to the same listener more than once; this keeps it
    // listed once.
    for (const engine::Ref<InteractionListener>& ref : _interactingListeners)
        if (ref.get() == listener) return;
    _interactingListeners.emplace_back(listener);
}
