// Carries the whole puzzle by hand: while one or both hands hold it, the puzzle anchor (the
// transform that carries the grid) follows them frame to frame. One hand drags it and turns
// it with the hand; two hands drag it by their midpoint, turn it as the line between them
// turns and further by their mean turn. Optionally it stays upright and turns only about
// the vertical. Also small moves other subsystems ask for: shift, turn about its own up,
// reset.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class PuzzleGrabInput;
class Player;
namespace engine {
class Transform;
}
namespace Tessorin {
class Controller;
}

class PuzzleMovement : public StateBehaviour {
public:
    // A turn of more than this in one frame is a tracking jump, not a hand turning.
    static constexpr float MaxTurnPerFrame = 50.0f;

    engine::Ref<Tessorin::Controller> left, right;  // scene references
    engine::Ref<engine::Transform> puzzleAnchor;
    engine::Ref<PuzzleGrabInput> puzzleGrabInput;

    bool restrictRotationToYAxis() const { return _restrictRotationToYAxis; }
    void setRestrictRotationToYAxis(bool value);
    void TranslatePuzzle(const engine::Vector3& translate);
    void RotateAlongY(float deg);
    void Recenter();

    // Turns a transform by `rotation` about the world point `center`.
    static void RotateAround(engine::Transform& t, const engine::Vector3& center, const engine::Quaternion& rotation);

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    bool GrabbingPuzzle(Hand hand);
    Tessorin::Controller* ControllerOf(Hand hand) const;
    void HandleDrag(const engine::Vector3& pos, const engine::Vector3& prevPos);
    void HandleSingleRot(const engine::Vector3& center, const engine::Quaternion& rot, const engine::Quaternion& prevRot);
    void HandleRotation(const engine::Vector3& posL, const engine::Vector3& posR);
    void UpdatePrevPos();
    void RotateUp();

    bool _restrictRotationToYAxis = false;
    engine::Vector3 prevPosL{0.0f}, prevPosR{0.0f};
    engine::Quaternion prevRotL{1, 0, 0, 0}, prevRotR{1, 0, 0, 0};
    bool _firstframe = true;
    engine::Ref<Player> _player;
};
