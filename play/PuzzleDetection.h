// Whether a hand may take hold of the whole puzzle: its grab point lies in the puzzle's
// detection volume (one per subclass) and it is not busy with, near or aiming at a piece
// and not touching a menu. Pieces always come first.
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

class AutoCube;
class Grid;
class GridCell;
class PuzzlePosition;
enum class Mode : int;
namespace engine {
class Collider;
class Transform;
}
namespace Tessorin {
class Controller;
}

class PuzzleDetection : public StateBehaviour {
public:
    engine::Ref<Tessorin::Controller> _left, _right;  // scene references
    std::uint32_t _uiLayers = 0;                      // menu and widget colliders

    bool OverGrabbablePuzzle(Hand hand);
    virtual bool OverPuzzle(const engine::Vector3& pos) = 0;

protected:
    bool OverUi(const engine::Vector3& pos);

private:
    engine::Transform* GetGrabPoint(Hand hand) const;

    engine::Ref<engine::Transform> _grabPoint;
    std::array<engine::Collider*, 1> _ui{};
};

// A sphere about the grid centre, the puzzle's loaded radius plus a margin.
class PuzzleDetectionBoundingSphere : public PuzzleDetection {
public:
    engine::Ref<engine::Transform> _gridCenter;
    engine::Ref<PuzzlePosition> _puzzlePosition;
    float _margin = 0.04f;

    bool OverPuzzle(const engine::Vector3& pos) override;
    float GetGrabbableRadius();
};

// Any collider on the puzzle layers at the point: with the grid's own cell colliders, the
// cells themselves.
class PuzzleDetectionGridCells : public PuzzleDetection {
public:
    std::uint32_t _puzzleLayers = 0;
    float _overPuzzleRadius = 0.001f;

    bool OverPuzzle(const engine::Vector3& pos) override;

private:
    std::array<engine::Collider*, 1> _colliders{};
};

// A trigger box about the puzzle, found by the inherited point test, with an outline that
// shows it. It takes the loaded bounds in play; in the editor it follows the built cells,
// measured again after the frame in which they changed.
class PuzzleDetectionBoundingBox : public PuzzleDetectionGridCells {
public:
    engine::Ref<PuzzlePosition> _puzzlePosition;
    engine::Ref<engine::Transform> _gridCenter;
    // A unit box collider on one of the puzzle layers: its scale is the box.
    engine::Ref<engine::Transform> _boundsTrigger;
    engine::Ref<AutoCube> _cube;
    engine::Ref<Grid> _grid;

    void SetBoundsDirtyIfEditing(GridCell* cell);
    void SetBoundsDirtyIfEditing(Mode mode);

protected:
    void onStarted() override;
    void onFrame() override;
    void onAfterFrame() override;

private:
    void SetAutoCubeSize();
    bool InEditor();

    engine::Vector3 _remappedScale{0.0f};
    engine::Bounds _localBounds;
    bool _dirtyBounds = false;
};
