// The record passed with every hover and click call: which hand, and what of the hand the
// caller has. A grabber fills all five; a fingertip button pusher only the hand and its
// fingertip's transform.
#pragma once

#include "core/types/Hand.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Tessorin {

class IGrabber;
class Controller;

struct InteractionData {
    Hand hand = Hand::left;
    engine::Ref<IGrabber> grabber;
    engine::Ref<Controller> controller;
    engine::Ref<engine::Rigidbody> interactingRigidBody;
    engine::Ref<engine::Transform> interactingTransform;
};

}  // namespace Tessorin
