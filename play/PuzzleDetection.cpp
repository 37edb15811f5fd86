#include "play/PuzzleDetection.h"

#include "core/framework/SceneFinder.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "play/PuzzlePosition.h"

engine::Transform* PuzzleDetection::GetGrabPoint(Hand hand) const {
    const HandTracking* ht = HandTracking::I();
    if (ht && ht->IsActive()) {
        const SceneFinder* finder = SceneFinder::I();
        if (!finder) return nullptr;
        return hand == Hand::left ? finder->leftHandInteractionPoint().get()
                                  : finder->rightHandInteractionPoint().get();
    }
    const Tessorin::Controller* c = hand == Hand::left ? _left.get() : _right.get();
    return c ? c->point.get() : nullptr;
}

bool PuzzleDetection::OverGrabbablePuzzle(Hand hand) {
    engine::Transform* grabPoint = GetGrabPoint(hand);
    _grabPoint = grabPoint;
    Tessorin::Controller* controller = hand == Hand::left ? _left.get() : _right.get();
    if (!grabPoint || !controller) return false;
    const engine::Vector3 pos = grabPoint->position();
    if (!OverPuzzle(pos)) return false;
    if (controller->InProximityToPiece()) return false;
    if (OverUi(pos)) return false;
    return !controller->IsGrabbingPiece();
}

bool PuzzleDetection::OverUi(const engine::Vector3& pos) {
    if (_uiLayers == 0) return false;
    _ui[0] = nullptr;
    return engine::Physics::of(world()).overlapSphere(pos, 0.005f, _ui, _uiLayers) > 0;
}

float PuzzleDetectionBoundingSphere::GetGrabbableRadius() {
    PuzzlePosition* p = _puzzlePosition.get();
    return (p ? p->GetLoadedRadius() : 0.0f) + _margin;
}

bool PuzzleDetectionBoundingSphere::OverPuzzle(const engine::Vector3& pos) {
    const engine::Transform* center = _gridCenter.get();
    return center && engine::distance(pos, center->position()) < GetGrabbableRadius();
}
