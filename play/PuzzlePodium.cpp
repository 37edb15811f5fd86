#include "play/PuzzlePodium.h"

#include <algorithm>
#include <cmath>

#include "core/base/Globals.h"
#include "core/base/MathUtil.h"
#include "core/puzzle/Level.h"
#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "input/HandTracking.h"
#include "interaction/AutoPlane.h"
#include "play/PuzzlePosition.h"

namespace {
float BoundsMargin() {
    const HandTracking* ht = HandTracking::I();
    return Globals::GetPuzzleBoundsMargin(ht && ht->IsActive());
}
}  // namespace

bool PuzzlePodium::InEditor() {
    const State* s = state();
    return s && s->gameState.mode() == Mode::editor;
}

void PuzzlePodium::ForceSetup() {
    // A spawn puts the grid on the puzzle centre as soon as the new bounds are in, before
    // this component's next frame: the centre takes its place for them at once.
    if (PuzzlePosition* position = _puzzlePosition.get())
        connections() += position->PuzzleDataUpdated.subscribe([this] {
            if (InEditor()) return;
            SetPlanePositionFromBounds(_puzzlePosition->GetLoadedBounds());
            PlaceCenter();
        });
}

void PuzzlePodium::onFrame() {
    if (!InEditor())
        if (PuzzlePosition* position = _puzzlePosition.get()) SetPlanePositionFromBounds(position->GetLoadedBounds());
    UpdatePlanePose();
}

void PuzzlePodium::SetPlanePositionFromBounds(const engine::Bounds& bounds) {
    const engine::Vector3 size = bounds.size();
    const float b = BoundsMargin();
    const float longSide = std::max(size.x, size.z) + b;
    const float shortSide = std::min(size.x, size.z) + b;
    _baseIsSquare = MathUtil::FloatsAreEqual(longSide, shortSide);
    _targetRot = _baseIsSquare && !InEditor() ? engine::angleAxis(45.0f, engine::Vec3::up) : engine::Quaternion(1, 0, 0, 0);
    // The plate's nearest edge, or its nearest corner when it stands as a diamond, stays
    // just behind the parent's origin.
    const float h = _baseIsSquare ? std::sqrt(shortSide * shortSide / 2.0f) : shortSide / 2.0f;
    _targetLocalCenterPos = {0.0f, 0.01f, -(h + 0.03f)};
    _targetSize = {longSide, shortSide};
    _targetPuzzlePos = {0.0f, size.y / 2.0f + b / 2.0f + 0.01f, _targetLocalCenterPos.z};
}

// The frame's own step does the easing; the routine ends once the plate has its size.
engine::Routine PuzzlePodium::SetPlanePositionAsync(engine::Bounds bounds) {
    SetPlanePositionFromBounds(bounds);
    for (;;) {
        const AutoPlane* plane = _plane.get();
        if (!plane || engine::sqrMagnitude(plane->size - _targetSize) < 1e-10f) co_return;
        co_await engine::next_frame();
    }
}

void PuzzlePodium::UpdatePlanePose() {
    const float t = std::clamp(world().clock().deltaTime() * 5.0f, 0.0f, 1.0f);
    if (AutoPlane* plane = _plane.get()) {
        engine::Transform& p = plane->transform();
        p.setLocalPosition(engine::lerp(p.localPosition(), _targetLocalCenterPos, t));
        plane->size = engine::lerp(plane->size, _targetSize, t);
        p.setLocalRotation(engine::slerp(p.localRotation(), _targetRot, t));
    }
    PlaceCenter();
}

void PuzzlePodium::PlaceCenter() {
    engine::Transform* center = _puzzleCenter.get();
    if (!center) return;
    center->setLocalPositionAndRotation(_targetPuzzlePos, _targetRot);
    const State* s = state();
    if (s && s->activeLevel.level())
        center->setRotation(engine::angleAxis(s->activeLevel.level()->angle, engine::Vec3::up) * center->rotation());
}
