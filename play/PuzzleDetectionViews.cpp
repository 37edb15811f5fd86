/*
 * Keeps the drawn sphere equal to the tested one by asking for the radius anew each frame.
 */
#include "play/PuzzleDetectionViews.h"

#include "engine/core/Transform.h"
#include "play/PuzzleDetection.h"

void PuzzleDetectionBoundingSphereView::onFrame() {
    PuzzleDetectionBoundingSphere* sphere = _bounds.get();
    const engine::Transform* center = _gridCenter.get();
    if (!sphere || !center) return;
    transform().setPosition(center->position());
    // Scale is a diameter: 0.34 gives 0.68.
    transform().setLocalScale(engine::Vector3(2.0f * sphere->GetGrabbableRadius()));
}
