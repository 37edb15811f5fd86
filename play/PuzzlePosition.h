// Where the puzzle in play stands and how large it is. It keeps the loaded bounds (from
// the level record when a spawn begins, measured once when the record has none) that play
// uses for the puzzle's size, and the calculated bounds that follow the cells in the
// editor. It measures the grid's cells in an axis-aligned frame, keeps the
// "BoundsReference" marker (a child of the grid) at the centre of the last measurement,
// places the grid on the puzzle centre, in front of the calibrated play position or on
// the puzzle centre's nearest axes, and lays out the loose-piece slots. Measuring walks
// every cell; play reads the stored loaded bounds instead.
#pragma once

#include <vector>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

class Grid;
class CirclePosDistributor;
namespace engine {
class Transform;
}

class PuzzlePosition : public StateBehaviour {
public:
    engine::Event<> PuzzleDataUpdated;

    // Scene wiring.
    engine::Ref<CirclePosDistributor> _circlePosDistributor;
    engine::Ref<engine::Transform> gridCells;  // parent of the cell objects
    engine::Ref<Grid> grid;

    void SetGridBoundsDirty();
    // The cells' bounds with the grid turned to its nearest axis-aligned orientation at the
    // origin; the zero box before set-up or without cells. Moves the marker to the centre.
    engine::Bounds GetLocalBounds();
    // The same with the grid turned to the identity orientation.
    engine::Bounds GetLocalBoundsWorldCorrected();
    engine::Vector3 GetBoundsCenter(bool recalc);
    // The level's stored bounds, measured once while they are empty.
    engine::Bounds GetLoadedBounds();
    float GetLoadedRadius();
    void SetLoadedLocalBounds(const engine::Bounds& bounds);
    void SetAngle(float angle) { _angle = angle; }
    float angle() const { return _angle; }
    engine::Bounds GetCalculatedLocalBounds() const { return _calculatedLocalBounds; }
    engine::Vector3 GetCalculatedCenter() const;
    engine::Quaternion GetPuzzleRotation() const;
    void GetPiecePositionsAroundPuzzle(int pieceCount, float margin, std::vector<engine::Vector3>& positions);

    void RecenterPuzzle() { RecenterPuzzle(false); }
    // The grid takes the puzzle centre's pose, then, with applyAngle, turns by the level
    // angle about world up.
    void RecenterPuzzle(bool applyAngle);
    void RecenterAroundCalibration(float backOffset, float upOffset);
    void RecenterAndSnapToClosestAngle();
    void FirePuzzleDataUpdated() { PuzzleDataUpdated.fire(); }

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    engine::Bounds Measure(const engine::Vector3& eulerAngles);
    engine::Transform* PuzzleCenter() const;

    engine::Bounds _bounds;
    engine::Bounds _loadedBounds;
    engine::Ref<engine::Transform> _boundsCenterRef;
    float _angle = 0;
    bool _editorBoundsDirty = false;
    engine::Bounds _calculatedLocalBounds;
};
