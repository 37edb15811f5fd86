// Where a hand's interaction point sits. GrabPointPosition keeps its object on the
// controller's grabber anchor (in its parent's space), placed at set-up and again when
// start-up finishes, the colour theme changes or passthrough is switched.
// HandInteractionpointPlacer moves its object to the tracked hand's pointer pose while
// hand tracking is on (showing its point only while that pose is valid) and to the
// grabber anchor otherwise.
#pragma once

#include "core/framework/SetupableBehaviour.h"
#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Renderer;
}
namespace Tessorin {
class Controller;
}

class GrabPointPosition : public StateBehaviour {
public:
    engine::Ref<Tessorin::Controller> controller;  // scene setting

    // The grabber anchor in the parent's space; zero without a parent.
    engine::Vector3 GetGrabPointPosition() const;
    void SetGrabPointPosition();

protected:
    void ForceSetup() override;
};

class HandInteractionpointPlacer : public SetupableBehaviour {
public:
    void Setup(Hand hand);

protected:
    void onFrame() override;

private:
    Hand _hand = Hand::left;
    engine::Ref<GrabPointPosition> _grabPointPosition;
    engine::Ref<engine::Renderer> _pointRenderer;
    engine::Vector3 _targetPosition{0.f};
};
