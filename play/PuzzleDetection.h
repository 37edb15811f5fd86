// Whether a hand may take hold of the whole puzzle: its grab point lies in the puzzle's
// detection volume (one per subclass) and it is not busy with, near or aiming at a piece
// and not touching a menu. Pieces always come first.
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class PuzzlePosition;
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
