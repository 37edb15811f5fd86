// Lets the player move and turn the whole play area while playing, and keeps the puzzle
// anchor, every loose piece and the calibrated puzzle pose moving together: by the two-fist
// gesture with tracked hands, by the reposition buttons with controllers, by following the
// surface under the menu, and on RECALIBRATE, RECENTER and CALIBRATE_ON_ANCHOR. It also
// decides whether the recentre button shows.
#pragma once

#include "core/commands/ControllerAction.h"
#include "core/framework/SetupableBehaviour.h"
#include "core/util/FloatQueue.h"
#include "core/util/VectorQueue.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class Calibration;
class PieceCollection;
class Player;
class PuzzleMovement;
class PuzzlePosition;
class State;
namespace engine {
class SceneObject;
}

class RecalibrationService : public SetupableBehaviour {
public:
    static constexpr float MinFistSpeed = 0.03f;
    static constexpr float MinMoveConfidence = 0.8f;
    static constexpr float MinDistToSurfaceForParenting = 0.03f;
    static constexpr int MinFramesToStartHandMove = 30;

    // Scene settings.
    engine::Ref<PuzzleMovement> _puzzleMovement;
    engine::Ref<PuzzlePosition> _puzzlePosition;
    engine::Ref<PieceCollection> _pieces;
    engine::Ref<Calibration> _calibration;
    engine::Ref<engine::SceneObject> _recenterButtonWrapper;

    using SetupableBehaviour::Setup;
    void Setup(State* state);

    void MoveEnvironment(const engine::Vector3& dist);
    void RotateEnvironment(float angle, const engine::Vector3& rotOrigin);
    void ResetPosition() { ResetPosition(true); }
    void ResetPosition(bool resetRotation);
    void ResetRotation();
    bool CanRecenterWithButton();

protected:
    void onFrame() override;
    void onDestroyed() override;

private:
    void RegisterActions(const ControllerAction& action);
    void HandGesture();
    void ControllerReposition();
    void FollowSurface();

    State* _state = nullptr;
    bool _prevMidHandPosSet = false;
    engine::Vector3 _prevMidHandPos{0.0f};
    VectorQueue _prevPositions{10};
    FloatQueue _angleQueue{10};
    engine::Ref<Player> _player;
    engine::Vector3 _prevPosL{0.0f}, _prevPosR{0.0f};
    engine::Vector3 _prevPosLWrist{0.0f}, _prevPosRWrist{0.0f};
    engine::Vector3 _prevParentedSurfacePos{0.0f};
    int _handMoveFrames = 0;
};
