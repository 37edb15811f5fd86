/*
 * Finds the two tips through the hand's controller, keeps them for later frames, and sets rotation
 * and uniform scale from the vector between them.
 */
#include "input/ScaleAlongFingers.h"

#include <algorithm>

#include "engine/math/Rotation.h"
#include "input/Controller.h"
#include "input/FingerTips.h"
#include "input/PlayerHands.h"

void ScaleAlongFingers::onFrame() {
    if (!_thumbTip || !_indexTip) {
        const Tessorin::Controller* controller = PlayerHands::ControllerOf(hand);
        const FingerTips* tips = controller ? controller->fingerTips.get() : nullptr;
        if (!tips) return;
        _thumbTip = tips->thumbNull;
        _indexTip = tips->indexNull;
        if (!_thumbTip || !_indexTip) return;
    }
    const engine::Vector3 span = _thumbTip->position() - _indexTip->position();
    transform().setRotation(engine::fromToRotation(engine::Vector3(0, 1, 0), span));
    // With the defaults, tips 0.025 apart give 0.015, 0.05 apart is capped at 0.02, and under 0.01
    // gives 0.
    transform().setLocalScale(engine::Vector3(std::clamp(glm::length(span) - fingerDistPadding, 0.f, maxScale)));
}
