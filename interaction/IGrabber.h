// What the interaction core needs of a grabber, the component at a hand's grab point that
// sends hover and click calls: its hand and controller, and the ways a grab action or a
// listener makes it let go. Play's Grabber implements it.
#pragma once

#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Tessorin {

class Controller;

class IGrabber : public engine::Behaviour {
public:
    virtual engine::Ref<Controller> GetController() const = 0;
    virtual Hand GetHand() const = 0;
    // Releases what it holds and queues a hover-off for every listener it touches; the
    // hover-offs arrive in its next frame.
    virtual void ForceRemoveHoverAndInterActions() = 0;
    // Another grabber took what this one holds: end the hold without a release.
    virtual void ReleaseOntoOtherGrabber() = 0;
    // The held object was let go: drop this grabber's own hold on it.
    virtual void ForceRelease() = 0;
    // The controller set-up hands a controller grabber its controller and the body it
    // attaches grabbed things to.
    virtual void Attach(Controller& /*controller*/, engine::Rigidbody* /*body*/) {}
};

}  // namespace Tessorin
