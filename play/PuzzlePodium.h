// The plate under the puzzle and the puzzle centre standing on it. Each frame outside the
// editor the plate's target is sized from the open puzzle's loaded bounds plus the bounds
// margin and kept just behind its parent's origin; the plate eases there while the puzzle
// centre takes its place above the plate at once, and as soon as new bounds come in (a
// spawn puts the grid on it straight away). A square base stands as a diamond,
// turned 45 degrees; the level's angle turns only the puzzle centre.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

class AutoPlane;
class PuzzlePosition;
namespace engine {
class Transform;
}

class PuzzlePodium : public StateBehaviour {
public:
    // Scene references.
    engine::Ref<PuzzlePosition> _puzzlePosition;
    engine::Ref<AutoPlane> _plane;
    engine::Ref<engine::Transform> _puzzleCenter;

    void SetPlanePositionFromBounds(const engine::Bounds& bounds);
    // Sets the targets, then runs while the plate eases to the target size.
    engine::Routine SetPlanePositionAsync(engine::Bounds bounds);
    bool BaseIsSquare() const { return _baseIsSquare; }

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    void UpdatePlanePose();
    void PlaceCenter();
    bool InEditor();

    engine::Vector3 _targetLocalCenterPos{0.0f};
    engine::Vector2 _targetSize{0.0f};
    engine::Quaternion _targetRot{1, 0, 0, 0};
    engine::Vector3 _targetPuzzlePos{0.0f};
    bool _baseIsSquare = false;
};
