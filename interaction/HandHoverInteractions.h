// Hovers the listener on its own object while a grabber's body is inside this object's
// trigger volume: a hand-shaped hover source beside grabbers and fingertips.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/InteractionData.h"
#include "interaction/InteractionListener.h"

namespace engine {
class Collider;
}

namespace Tessorin {

class HandHoverInteractions : public engine::Behaviour {
public:
    // The data for a collider: false (and the record left empty) unless a rigid body and
    // a grabber sit on its object or its parents.
    static bool GetData(engine::Collider& collider, InteractionData& data);

protected:
    void onCreated() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<InteractionListener> _listener;
};

}  // namespace Tessorin
