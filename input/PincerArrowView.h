// The marker on a controller: two jaws that close as the trigger (or, with grip grabbing,
// the grip, whichever was pressed first from rest) is pressed, a move arrow while the
// reposition button is held on a calibrated play area, or a creation dot while the
// controller creates in the editor (shrinking a little as the trigger goes down).
#pragma once

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "input/GrabButton.h"

namespace Tessorin {
class Controller;
}

class PincerArrowView : public StateBehaviour {
public:
    // Scene settings.
    Hand hand = Hand::left;
    engine::Ref<engine::Transform> _leftSide, _rightSide;  // the jaws
    engine::Ref<engine::SceneObject> _moveArrow;
    engine::Ref<engine::Transform> _moveArrowMesh;
    engine::Ref<engine::SceneObject> _creationDot;

    // Gives `root` the view with its two jaws, the move arrow and the creation dot, made of
    // small unlit shapes; the caller sets the hand.
    static PincerArrowView& Build(engine::SceneObject& root);

    float angle() const { return _angle; }
    GrabButton grabButton() const { return _grabButton; }

protected:
    void onStarted() override;
    void onFrame() override;

private:
    void RefreshAngle();

    float _angle = 0.f;  // 0 open to 1 closed
    GrabButton _grabButton = GrabButton::trigger;
    engine::Ref<Tessorin::Controller> _controller;
};
