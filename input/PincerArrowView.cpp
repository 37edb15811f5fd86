#include "input/PincerArrowView.h"

#include <algorithm>

#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "input/Controller.h"
#include "input/InputManager.h"
#include "input/PlayerHands.h"

void PincerArrowView::onStarted() {
    _controller = PlayerHands::ControllerOf(hand);
    if (hand == Hand::left)
        if (engine::Transform* mesh = _moveArrowMesh.get()) mesh->setLocalRotation(engine::euler(0, 180, 0));
}

void PincerArrowView::RefreshAngle() {
    Tessorin::InputManager* input = Tessorin::InputManager::I();
    const float trigger = input->TriggerAxis(hand), grip = input->GripAxis(hand);
    if (_angle < 0.02f) {
        // From rest, the button pressed first takes the jaws; one pressed past 0.6 does not.
        if (trigger >= 0.02f && (trigger < 0.6f || _grabButton == GrabButton::trigger)) {
            _grabButton = GrabButton::trigger;
            _angle = trigger;
        }
        const State* s = state();
        if (s && s->gameState.gripGrab && grip >= 0.02f && (grip < 0.6f || _grabButton == GrabButton::grip)) {
            _grabButton = GrabButton::grip;
            _angle = grip;
        }
    } else {
        _angle = _grabButton == GrabButton::trigger ? trigger : grip;
    }
    if (const Tessorin::Controller* c = _controller.get()) {
        if (_grabButton == GrabButton::trigger && c->activeGrabbingButton == GrabButton::grip) _grabButton = GrabButton::grip;
        else if (_grabButton == GrabButton::grip && c->activeGrabbingButton == GrabButton::trigger)
            _grabButton = GrabButton::trigger;
    }
}

void PincerArrowView::onFrame() {
    Tessorin::InputManager* input = Tessorin::InputManager::I();
    if (!input) return;
    RefreshAngle();
    const float opening = 15.f - 15.f * _angle;
    if (engine::Transform* l = _leftSide.get()) l->setLocalRotation(engine::euler(0, 0, -opening));
    if (engine::Transform* r = _rightSide.get()) r->setLocalRotation(engine::euler(0, 0, opening));

    const State* s = state();
    const bool moving = input->Reposition(hand) && s && s->calibrationModel.HasCalibrated();
    bool creating = false;
    if (!moving && _controller && _controller->IsCreating() && s) {
        const EditorModel& editor = s->editorModel;
        creating = !editor.frozen() || (editor.reason != FreezeReason::overUI && editor.reason != FreezeReason::inWarning);
    }
    const bool pincer = !moving && !creating;
    for (engine::Transform* jaw : {_leftSide.get(), _rightSide.get()})
        if (jaw) jaw->object().setActive(pincer);
    if (engine::SceneObject* arrow = _moveArrow.get()) arrow->setActive(moving);
    if (engine::SceneObject* dot = _creationDot.get()) {
        dot->setActive(creating);
        dot->transform().setLocalScale(engine::Vector3(0.006f - 0.001f * std::clamp(input->TriggerAxis(hand), 0.f, 1.f)));
    }
}
