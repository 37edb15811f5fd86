/*
 * Builds and drives a small marker that shows one of three things: jaws that close with the
 * pressed button, an arrow while repositioning, or a dot while creating. Build makes the shapes
 * and keeps references to them, onStarted finds the hand's controller, and the frame step turns
 * the jaws and switches the shapes. The choice of driving button is remembered between frames. The
 * hand has to be set before onStarted, which uses it for the controller and the arrow's direction.
 */
#include "input/PincerArrowView.h"

#include <algorithm>

#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "input/Controller.h"
#include "input/InputManager.h"
#include "input/PlayerHands.h"

namespace {

// A shape of the marker: the mesh scaled to `size`, centred at `at` under `parent`.
engine::SceneObject& Shape(engine::SceneObject& parent, const char* name, const engine::MeshPtr& mesh,
                           const engine::MaterialPtr& material, const engine::Vector3& at, const engine::Vector3& size) {
    engine::SceneObject& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    o.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
    o.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
    return o;
}

}  // namespace

PincerArrowView& PincerArrowView::Build(engine::SceneObject& root) {
    const auto cube = std::make_shared<engine::Mesh>(engine::primitives::cube());
    const auto material = std::make_shared<engine::Material>("Unlit", "PincerArrow");
    material->setColor({0.9f, 0.9f, 0.9f, 1});
    PincerArrowView& view = root.addComponent<PincerArrowView>();
    // Each jaw hangs 12 mm from the pincer's origin and turns about it: 15 degrees out at
    // rest, parallel with the button fully down.
    for (float side : {-1.f, 1.f}) {
        // The jaw object is an empty pivot at the origin. Its 12 mm bar is centred 6 mm below, so
        // it reaches from 0 to -12 mm and turning the pivot swings the tip.
        engine::SceneObject& jaw = root.createChild(side < 0 ? "LeftSide" : "RightSide");
        Shape(jaw, "Jaw", cube, material, {side * 0.002f, -0.006f, 0}, {0.0015f, 0.012f, 0.0015f});
        (side < 0 ? view._leftSide : view._rightSide) = &jaw.transform();
    }
    engine::SceneObject& arrow = root.createChild("MoveArrow");
    // A separate child, so the arrow can be turned for the left hand without touching the object
    // that is switched on and off.
    engine::SceneObject& arrowMesh = arrow.createChild("MoveArrowMesh");
    Shape(arrowMesh, "Shaft", cube, material, {0, 0, 0}, {0.012f, 0.0015f, 0.0015f});
    Shape(arrowMesh, "Head", cube, material, {0.006f, 0, 0}, {0.004f, 0.004f, 0.0015f});
    arrow.setActive(false);
    view._moveArrow = &arrow;
    view._moveArrowMesh = &arrowMesh.transform();
    engine::SceneObject& dot = Shape(root, "CreationDot", std::make_shared<engine::Mesh>(engine::primitives::sphere(12, 8)),
                                     material, {0, 0, 0}, engine::Vector3(0.006f));
    dot.setActive(false);
    view._creationDot = &dot;
    return view;
}

void PincerArrowView::onStarted() {
    _controller = PlayerHands::ControllerOf(hand);
    // The arrow is built with its head toward +x; half a turn about y points it toward -x for the
    // left hand.
    if (hand == Hand::left)
        if (engine::Transform* mesh = _moveArrowMesh.get()) mesh->setLocalRotation(engine::euler(0, 180, 0));
}

void PincerArrowView::RefreshAngle() {
    Tessorin::InputManager* input = Tessorin::InputManager::I();
    // Relies on onFrame having checked that the facade exists.
    const float trigger = input->TriggerAxis(hand), grip = input->GripAxis(hand);
    // Below 0.02 the jaws count as at rest, and only then can a press choose the button. Once the
    // trigger has taken them at 0.3, a grip at 0.5 is ignored here until the trigger falls back. A
    // button that jumps from 0 to 0.8 in one frame moves them only if it was the last one used.
    if (_angle < 0.02f) {
        // From rest, the button pressed first takes the jaws; one pressed past 0.6 does not.
        if (trigger >= 0.02f && (trigger < 0.6f || _grabButton == GrabButton::trigger)) {
            _grabButton = GrabButton::trigger;
            _angle = trigger;
        }
        const State* s = state();
        // The grip counts only when the game state allows grabbing with it. It is tested second,
        // so with both buttons at 0.3 in the same frame the grip wins.
        if (s && s->gameState.gripGrab && grip >= 0.02f && (grip < 0.6f || _grabButton == GrabButton::grip)) {
            _grabButton = GrabButton::grip;
            _angle = grip;
        }
    } else {
        _angle = _grabButton == GrabButton::trigger ? trigger : grip;
    }
    // The button the controller is really grabbing with overrides the choice. The angle is not
    // recomputed here, so the jaws follow the new button from the next frame.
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
    // Degrees outward: 15 at rest, 7.5 at half press, 0 when fully down. The two jaws take it with
    // opposite signs to mirror each other.
    const float opening = 15.f - 15.f * _angle;
    if (engine::Transform* l = _leftSide.get()) l->setLocalRotation(engine::euler(0, 0, -opening));
    if (engine::Transform* r = _rightSide.get()) r->setLocalRotation(engine::euler(0, 0, opening));

    const State* s = state();
    // Repositioning shows only after calibration, and it takes precedence over creating.
    const bool moving = input->Reposition(hand) && s && s->calibrationModel.HasCalibrated();
    bool creating = false;
    if (!moving && _controller && _controller->IsCreating() && s) {
        const EditorModel& editor = s->editorModel;
        // A frozen editor hides the dot only for these two reasons; frozen for another one, it
        // still shows.
        creating = !editor.frozen() || (editor.reason != FreezeReason::overUI && editor.reason != FreezeReason::inWarning);
    }
    // The jaws are what remains, so exactly one of the three shapes is chosen each frame.
    const bool pincer = !moving && !creating;
    for (engine::Transform* jaw : {_leftSide.get(), _rightSide.get()})
        if (jaw) jaw->object().setActive(pincer);
    if (engine::SceneObject* arrow = _moveArrow.get()) arrow->setActive(moving);
    if (engine::SceneObject* dot = _creationDot.get()) {
        dot->setActive(creating);
        // The dot shrinks from 6 mm to 5 mm as the trigger closes, with 5.5 mm at half press.
        dot->transform().setLocalScale(engine::Vector3(0.006f - 0.001f * std::clamp(input->TriggerAxis(hand), 0.f, 1.f)));
    }
}
