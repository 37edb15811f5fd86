// One hand's controller, whether a touch controller or a tracked hand: where the hand
// interacts, the motion tracker that follows that point, the grabbing flags by which
// grabbers, grab actions, puzzle movement and the editor keep out of each other's way,
// the controller model and its flashes, and the hand's parts (fingertips, anchors, grab
// point, grabber, cursor cube).
#pragma once

#include <array>
#include <string>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "input/Anchors.h"
#include "input/GrabButton.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

class FingerTips;

namespace Tessorin {

class ICreatePositionView;
class IGrabber;
class MotionValues;

class Controller : public StateBehaviour {
public:
    static constexpr float PieceProximityCheckRadius = 0.009f;

    // Scene settings.
    engine::Ref<engine::Transform> point;               // the controller's interaction point
    engine::Ref<engine::Transform> interactionPointHt;  // the tracked hand's, placed by the fingertips
    engine::Ref<FingerTips> fingerTips;
    Hand hand = Hand::left;
    engine::Ref<engine::Rigidbody> grabAttachPoint;
    engine::Ref<MotionValues> motion;
    std::string grabAnim;

    // Filled by the controller set-up.
    engine::Ref<ICreatePositionView> spawnPosition;
    Anchors anchors;
    engine::Ref<IGrabber> inputGrabber;
    std::string triggerAnim;
    engine::Ref<engine::SceneObject> controllerModel;
    engine::Ref<engine::Animator> controllerAnimator;

    GrabButton activeGrabbingButton = GrabButton::none;
    float lastPlacedPieceOnGridTimeStamp = 0.0f;  // unscaled seconds

    // The tracked hand's point while hand tracking is active, else the controller's.
    engine::Transform* GetInteractionPoint() const;

    void ShowControllerModel();
    // Shows it after `delay` seconds of game time, unless hidden before.
    void ShowControllerModelWithDelay(float delay);
    // Cancels a pending delayed show.
    void HideControllerModel();
    void FlashGrip();
    void FlashTrigger();

    void SetGrabbingPiece(bool grabbing) { _grabbingPiece = grabbing; }
    void SetGrabbingPuzzle(bool grabbing) { _grabbingPuzzle = grabbing; }
    void SetCreating(bool creating) { _isCreating = creating; }
    bool IsGrabbingPiece() const { return _grabbingPiece; }
    bool IsGrabbingPuzzle() const { return _grabbingPuzzle; }
    bool IsCreating() const { return _isCreating; }
    bool IsGrabbing() const { return _grabbingPiece || _grabbingPuzzle; }
    bool IsInUse() const { return IsGrabbing() || _isCreating; }

    // A collider on the layer "Piece" lies within 9 mm of the interaction point.
    bool InProximityToPiece();

    bool _grabbingPiece = false;
    bool _grabbingPuzzle = false;
    bool _isCreating = false;

protected:
    void onFrame() override;

private:
    void Flash(const std::string& state);
    std::array<engine::Collider*, 1> _pieces{};
};

}  // namespace Tessorin
