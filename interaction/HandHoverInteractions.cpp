/*
 * Turns trigger enter and exit calls into HoverOn and HoverOff on the listener found at creation.
 * Both handlers build a fresh record from the touching collider, and pass nothing on when the
 * listener is gone or GetData refuses the collider.
 */
#include "interaction/HandHoverInteractions.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/IGrabber.h"

namespace Tessorin {

void HandHoverInteractions::onCreated() { _listener = getComponent<InteractionListener>(); }

bool HandHoverInteractions::GetData(engine::Collider& collider, InteractionData& data) {
    engine::Rigidbody* body = collider.getComponentInParent<engine::Rigidbody>();
    IGrabber* grabber = collider.getComponentInParent<IGrabber>();
    // Checked before the first write, which is what keeps the record empty on failure.
    if (!body || !grabber) return false;
    data.hand = grabber->GetHand();
    data.grabber = grabber;
    data.controller = grabber->GetController();
    data.interactingRigidBody = body;
    // This is the touching collider's own transform, while body and grabber may sit on a parent.
    data.interactingTransform = &collider.transform();
    return true;
}

void HandHoverInteractions::onTriggerEnter(engine::Collider& other) {
    InteractionData data;
    if (InteractionListener* listener = _listener.get(); listener && GetData(other, data)) listener->HoverOn(data);
}

void HandHoverInteractions::onTriggerExit(engine::Collider& other) {
    InteractionData data;
    if (InteractionListener* listener = _listener.get(); listener && GetData(other, data)) listener->HoverOff(data);
}

}  // namespace Tessorin
