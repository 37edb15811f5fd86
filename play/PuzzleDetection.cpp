/*
 * Decides, one hand at a time, whether the hand's grab point can take the whole puzzle. The shared
 * gate asks the subclass's volume test first, then lets pieces and menus veto the grab. The box
 * variant adds no point test of its own: each frame it fits a trigger collider to the puzzle,
 * which the inherited overlap query can hit. Edits to the grid only set a dirty flag; the bounds
 * are measured after the frame and size the box from the next onFrame on.
 */
#include "play/PuzzleDetection.h"

#include "core/base/Globals.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "input/Controller.h"
#include "input/FingerTips.h"
#include "input/HandTracking.h"
#include "interaction/AutoCube.h"
#include "play/FingerGrabber.h"
#include "play/Grid.h"
#include "play/PieceView.h"
#include "play/PuzzlePosition.h"

// Tracked hands take their point from the scene, controllers from their own field. Null means
// there is no point, which the caller treats as not over the puzzle.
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
    // The controller is needed with tracked hands too, since its piece checks below decide the
    // result.
    if (!grabPoint || !controller) return false;
    const engine::Vector3 pos = grabPoint->position();
    if (!OverPuzzle(pos)) return false;
    if (controller->InProximityToPiece()) return false;
    if (OverUi(pos)) return false;
    if (controller->IsGrabbingPiece()) return false;
    // A pinch aimed at a piece goes to the piece.
    const FingerTips* tips = controller->fingerTips.get();
    const auto* grabber = tips ? dynamic_cast<const Tessorin::FingerGrabber*>(tips->fingerGrabber()) : nullptr;
    // Only a FingerGrabber with a closest piece blocks; any other grabber, or none, lets the
    // puzzle be taken.
    return !grabber || !grabber->closestPiece;
}

bool PuzzleDetection::OverUi(const engine::Vector3& pos) {
    if (_uiLayers == 0) return false;
    // Only the hit count is used. Clearing the single slot keeps a collider from an earlier query
    // from lingering there.
    _ui[0] = nullptr;
    return engine::Physics::of(world()).overlapSphere(pos, 0.005f, _ui, _uiLayers) > 0;
}

float PuzzleDetectionBoundingSphere::GetGrabbableRadius() {
    PuzzlePosition* p = _puzzlePosition.get();
    // Without a PuzzlePosition only the margin is left. A loaded radius of 0.3 with the default
    // margin gives 0.34.
    return (p ? p->GetLoadedRadius() : 0.0f) + _margin;
}

bool PuzzleDetectionBoundingSphere::OverPuzzle(const engine::Vector3& pos) {
    const engine::Transform* center = _gridCenter.get();
    return center && engine::distance(pos, center->position()) < GetGrabbableRadius();
}

bool PuzzleDetectionGridCells::OverPuzzle(const engine::Vector3& pos) {
    _colliders[0] = nullptr;
    return engine::Physics::of(world()).overlapSphere(pos, _overPuzzleRadius, _colliders, _puzzleLayers) > 0;
}

bool PuzzleDetectionBoundingBox::InEditor() {
    const State* s = state();
    return s && s->gameState.mode() == Mode::editor;
}

void PuzzleDetectionBoundingBox::SetBoundsDirtyIfEditing(GridCell*) {
    // Outside the editor the box uses the loaded bounds, so cell changes there need no new
    // measurement.
    if (InEditor()) _dirtyBounds = true;
}

// The mode passed in is ignored: the shared handler asks the state, so bounds are marked only if
// it already reports the editor.
void PuzzleDetectionBoundingBox::SetBoundsDirtyIfEditing(Mode) { SetBoundsDirtyIfEditing(static_cast<GridCell*>(nullptr)); }

void PuzzleDetectionBoundingBox::onStarted() {
    if (Grid* grid = _grid.get()) {
        connections() += grid->OnAdded.subscribe([this](GridCell* cell) { SetBoundsDirtyIfEditing(cell); });
        connections() += grid->OnRemoved.subscribe([this](GridCell* cell) { SetBoundsDirtyIfEditing(cell); });
    }
    if (State* s = state()) connections() += s->gameState.modeChanged.subscribe([this](Mode mode) { SetBoundsDirtyIfEditing(mode); });
}

void PuzzleDetectionBoundingBox::onFrame() {
    engine::Transform* trigger = _boundsTrigger.get();
    const engine::Transform* center = _gridCenter.get();
    PuzzlePosition* position = _puzzlePosition.get();
    if (!trigger || !center || !position) return;
    trigger->setPositionAndRotation(center->position(), center->rotation());
    const HandTracking* ht = HandTracking::I();
    // The margin is added to the full size, so half of it lies on each side: 0.4 plus 0.04 gives a
    // 0.44 box, 0.02 beyond each face.
    const engine::Vector3 margin(Globals::GetPuzzleBoundsMargin(ht && ht->IsActive()));
    if (InEditor()) {
        trigger->setLocalScale(_localBounds.size() + margin);
        // Replaces the position set above, as built cells need not be centred on the grid centre;
        // the rotation set there stays.
        trigger->setPosition(position->GetBoundsCenter(false));
    } else {
        trigger->setLocalScale(position->GetLoadedBounds().size() + margin);
    }
    // Must come last, because the outline copies the trigger's final pose and scale.
    SetAutoCubeSize();
}

// The outline box is x wide, z high and y deep.
void PuzzleDetectionBoundingBox::SetAutoCubeSize() {
    AutoCube* cube = _cube.get();
    const engine::Transform* trigger = _boundsTrigger.get();
    if (!cube || !trigger) return;
    cube->transform().setPositionAndRotation(trigger->position(), trigger->rotation());
    const engine::Vector3 s = trigger->localScale();
    // A trigger scale of (0.4, 0.5, 0.6) becomes an outline size of (0.4, 0.6, 0.5).
    _remappedScale = {s.x, s.z, s.y};
    cube->size = _remappedScale;
}

void PuzzleDetectionBoundingBox::onAfterFrame() {
    // However many cells changed during the frame, the bounds are measured once.
    if (!_dirtyBounds) return;
    if (PuzzlePosition* position = _puzzlePosition.get()) _localBounds = position->GetLocalBoundsWorldCorrected();
    _dirtyBounds = false;
}
