/*
 * Lets the stick feed a speed that outlives the frame, and turns the object by that speed. While a
 * guard in onAfterFrame fails, nothing is turned or damped, so the speed waits unchanged until
 * ZeroSpeed clears it or turning resumes.
 */
#include "play/PieceRotation.h"

#include <algorithm>

#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "input/Controller.h"
#include "input/InputManager.h"

namespace Tessorin {

void PieceRotation::AddSpeed(float x, float y) {
    // A steady input of 1 would settle at 13.5 before drag, so the limit of 12 is reached.
    _angularSpeed.x = std::clamp(_angularSpeed.x + x, -_maxSpeed, _maxSpeed);
    _angularSpeed.y = std::clamp(_angularSpeed.y + y, -_maxSpeed, _maxSpeed);
}

void PieceRotation::onAfterFrame() {
    const State* s = state();
    const Controller* controller = _controller.get();
    InputManager* input = InputManager::I();
    if (!IsSetup() || !s || !s->input.rotateEnabled() || !controller || !input) return;
    const engine::Vector2 stick = input->RotatePieceAxis(controller->hand);
    AddSpeed(stick.x, stick.y);
    engine::Transform& t = transform();
    const engine::Transform& axes = controller->transform();
    // Multiplying on the left turns about the controller's world axes, not the object's own.
    t.setRotation(engine::angleAxis(-_angularSpeed.x, axes.right()) * t.rotation());
    t.setRotation(engine::angleAxis(_angularSpeed.y, axes.up()) * t.rotation());
    Drag();
}

}  // namespace Tessorin
