/*
 * Moves the play area as one piece. Dispatched actions start routines that spread their steps over
 * frames, while onFrame reads the hand or controller gesture and otherwise follows the surface
 * below. These paths end in MoveEnvironment and RotateEnvironment, which shift the puzzle anchor,
 * the loose pieces and the calibrated pose together. Previous positions are kept between frames,
 * because the gestures work on the difference from one frame to the next.
 */
#include "play/RecalibrationService.h"

#include <algorithm>

#include "core/analytics/Analytics.h"
#include "core/base/Globals.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/framework/SceneFinder.h"
#include "core/headset/VrUtils.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "input/Calibration.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/Hands.h"
#include "input/InputManager.h"
#include "input/MotionValues.h"
#include "input/Player.h"
#include "input/RecenterWrapper.h"
#include "platform/headset/HeadsetDisplay.h"
#include "play/PieceCollection.h"
#include "play/PuzzleMovement.h"
#include "play/PuzzlePosition.h"

namespace {

// Drops the height, so that raising one hand above the other does not count as a turn.
engine::Vector3 Flat(const engine::Vector3& v) { return engine::projectOnPlane(v, engine::Vec3::up); }

// Degrees from a to b about world up: positive when a x b points up.
float SignedAngle(const engine::Vector3& a, const engine::Vector3& b) {
    // From +z to +x the cross product points up and the result is +90; swapped, it is -90. This is
    // the sign angleAxis expects, so the value can go straight to RotateEnvironment.
    const float angle = engine::angle(a, b);
    return glm::dot(glm::cross(a, b), engine::Vec3::up) >= 0.0f ? angle : -angle;
}

bool HandTrackingActive() {
    const HandTracking* ht = HandTracking::I();
    return ht && ht->IsActive();
}

engine::Routine Recalibrate(State& state) {
    // Grabbing stays off until both triggers are up, so a press still held from the request cannot
    // take hold of something. Whatever is switched off here has to be switched on again at the end
    // of the routine.
    state.input.setGrabEnabled(false);
    Dispatcher::Dispatch(SetMenuAction(AnchorPosition::center, false));
    Tessorin::InputManager* input = Tessorin::InputManager::I();
    while (input && (input->Trigger(Hand::left) || input->Trigger(Hand::right))) co_await engine::next_frame();
    // The tutorial's recalibration steps run here once the step runner exists.
    state.input.setGrabEnabled(true);
    Dispatcher::Dispatch(SetMenuAction(AnchorPosition::center, true));
}

engine::Routine Recenter(RecalibrationService& service, State& state) {
    CalibrationModel& model = state.calibrationModel;
    // Without a table to snap to, the headset is recentred first and a frame passes before the
    // target pose is read.
    if (!model.canSnapToTable()) {
        RecenterWrapper::Recenter();
        co_await engine::next_frame();
    } else {
        Analytics::TrackEvent("SnappedPuzzleToTable");
    }
    // The turn has two sources: without a table ResetPosition turns the area to the fixed back
    // direction, with one ResetRotation turns it to the target's own direction.
    service.ResetPosition(!model.canSnapToTable());
    if (model.canSnapToTable()) {
        service.ResetRotation();
        state.gameState.closestSurface = nullptr;  // follow the surface afresh from here
    }
}

// posDir is taken by value because the routine outlives the action that brought it. The service
// and the state are held by reference and must live until it ends.
engine::Routine CalibrateOnAnchor(RecalibrationService& service, State& state, PosDir posDir) {
    CalibrationModel& model = state.calibrationModel;
    service.MoveEnvironment(posDir.first - model.puzzlePos());
    co_await engine::next_frame();
    // The area turns about its own new position, so the turn does not undo the move. It ends
    // facing against the anchor's direction.
    service.RotateEnvironment(SignedAngle(model.puzzleForward(), -posDir.second), model.puzzlePos());
}

}  // namespace

void RecalibrationService::Setup(State* state) {
    _state = state;
    if (const SceneFinder* finder = SceneFinder::I()) _player = finder->player();
    Dispatcher::Register(this, &RecalibrationService::RegisterActions);
    // Old samples would otherwise be averaged into the first movement after a new set-up.
    _prevPositions.Clear();
    _angleQueue.Clear();
    if (VrUtils::GetSDK() == SDK::oculus)
        connections() += platform::HeadsetDisplay::recenteredPose().subscribe([this] { ResetPosition(); });
    SetupableBehaviour::Setup();
}

// Matches the Register call in Setup, so that no action is sent to a destroyed service.
void RecalibrationService::onDestroyed() { Dispatcher::Unregister(this, &RecalibrationService::RegisterActions); }

void RecalibrationService::RegisterActions(const ControllerAction& action) {
    if (!_state) return;
    switch (action.type) {
        case ControllerActionType::RECALIBRATE: startRoutine(Recalibrate(*_state)); break;
        case ControllerActionType::RECENTER: startRoutine(Recenter(*this, *_state)); break;
        case ControllerActionType::CALIBRATE_ON_ANCHOR:
            startRoutine(CalibrateOnAnchor(*this, *_state, action.As<CalibrateOnAnchorAction>().posDir));
            break;
        default: break;
    }
}

void RecalibrationService::onFrame() {
    if (!IsSetup() || !_state || !Tessorin::InputManager::I() || !_state->calibrationModel.HasCalibrated()) return;
    if (HandTrackingActive()) HandGesture();
    else ControllerReposition();
    // Checked after the gesture code, which sets the flag in this same frame. While the player
    // moves the area by hand, the surface must not move it too.
    if (!_state->calibrationModel.isRepositioning()) FollowSurface();
    _state->gameState.recenterButtonVisible = CanRecenterWithButton();
    if (const engine::SceneObject* wrapper = _recenterButtonWrapper.get())
        _state->gameState.recenterButtonForward = wrapper->transform().forward();
}

void RecalibrationService::HandGesture() {
    HandTracking& ht = *HandTracking::I();
    Player* player = _player.get();
    Hands* hands = player ? player->hands.get() : nullptr;
    Tessorin::Controller* l = hands ? hands->left.controller.get() : nullptr;
    Tessorin::Controller* r = hands ? hands->right.controller.get() : nullptr;
    // The gesture needs all eight fingers curled and neither hand grabbing, so closing a hand on a
    // piece does not move the area.
    bool fists = l && r && !l->IsGrabbing() && !r->IsGrabbing();
    for (const Hand hand : {Hand::left, Hand::right})
        for (const Finger finger : {Finger::index, Finger::middle, Finger::ring, Finger::pinky})
            fists = fists && ht.GetFingerCurl(hand, finger) > 195.0f;
    CalibrationModel& model = _state->calibrationModel;
    // Forgetting the previous midpoint keeps the next gesture from starting with a jump. It also
    // restarts the frame count, since the first frame of new fists cannot pass the pose test
    // without a previous midpoint.
    if (!fists) {
        _state->gameState.setHandsInMovePlayareaPose(false);
        _prevMidHandPosSet = false;
        _prevPositions.Clear();
        model.setIsRepositioning(false);
        return;
    }
    model.setIsRepositioning(true);
    engine::Transform* wristL = nullptr;
    engine::Transform* wristR = nullptr;
    // Without both wrists the gesture cannot be judged: the frame leaves everything as it was.
    if (!ht.TryGetBone(Hand::left, BoneId::Hand_Start, wristL) || !ht.TryGetBone(Hand::right, BoneId::Hand_Start, wristR) ||
        !wristL || !wristR)
        return;
    const engine::Vector3 posL = wristL->position(), posR = wristR->position();
    _prevPositions.Enqueue((posL + posR) * 0.5f);
    // The average over recent frames smooths tracking jitter, and both the shift and the pivot of
    // the turn use it.
    const engine::Vector3 mid = _prevPositions.Average();
    const Tessorin::MotionValues* ml = l->motion.get();
    const Tessorin::MotionValues* mr = r->motion.get();
    const bool fast = ml && mr && engine::magnitude(ml->velocity()) > MinFistSpeed &&
                      engine::magnitude(mr->velocity()) > MinFistSpeed;
    const bool confident =
        ht.GetTrackingConfidence(Hand::left) > MinMoveConfidence && ht.GetTrackingConfidence(Hand::right) > MinMoveConfidence;
    const Calibration* calibration = _calibration.get();
    const bool armed = calibration && calibration->IsCalibrating();
    const engine::Transform* head = player->cameraRig.head.get();
    const engine::Vector3 headPos = head ? head->position() : engine::Vector3(0.0f);
    // The two wrists are tested with opposite signs: the left one's up axis must point towards the
    // head, the right one's away from it.
    const bool pose = glm::dot(wristL->up(), headPos - posL) > 0.0f && glm::dot(wristR->up(), headPos - posR) < 0.0f &&
                      confident && _prevMidHandPosSet && !armed;
    // Counts frames in a row; a single frame out of pose starts again from zero. Speed is not part
    // of the count, so hands that pause in the pose can move on without waiting again.
    _handMoveFrames = pose ? _handMoveFrames + 1 : 0;
    _state->gameState.setHandsInMovePlayareaPose(pose && _handMoveFrames > MinFramesToStartHandMove);
    if (_handMoveFrames > MinFramesToStartHandMove && confident && _prevMidHandPosSet && fast && !armed) {
        // The shift comes first, so that the turn can pivot on the midpoint where the hands are
        // now.
        MoveEnvironment(mid - _prevMidHandPos);
        _angleQueue.Enqueue(SignedAngle(Flat(_prevPosLWrist - _prevPosRWrist), Flat(posL - posR)));
        RotateEnvironment(_angleQueue.Average(), mid);
    }
    // Stored even when nothing moved, so the first moving frame applies one frame's step and not
    // the whole way since the fists closed.
    _prevMidHandPosSet = true;
    _prevMidHandPos = mid;
    _prevPosLWrist = posL;
    _prevPosRWrist = posR;
}

void RecalibrationService::ControllerReposition() {
    Tessorin::InputManager& input = *Tessorin::InputManager::I();
    Player* player = _player.get();
    Hands* hands = player ? player->hands.get() : nullptr;
    const Tessorin::Controller* l = hands ? hands->left.controller.get() : nullptr;
    const Tessorin::Controller* r = hands ? hands->right.controller.get() : nullptr;
    const Tessorin::MotionValues* ml = l ? l->motion.get() : nullptr;
    const Tessorin::MotionValues* mr = r ? r->motion.get() : nullptr;
    if (!ml || !mr) return;
    const bool left = input.Reposition(Hand::left), right = input.Reposition(Hand::right);
    CalibrationModel& model = _state->calibrationModel;
    if ((!left && !right) || !model.HasCalibrated()) {
        model.setIsRepositioning(false);
    } else {
        model.setIsRepositioning(true);
        engine::Vector3 move{0.0f};
        if (left) move += ml->distance();
        if (right) move += mr->distance();
        // Two hands move the area by their mean: 0.02 and 0.04 along x give 0.03. One hand counts
        // in full.
        if (left && right) move *= 0.5f;
        MoveEnvironment(move);
        // One hand turns the area about itself by its own yaw; two hands turn it about their
        // midpoint as the line between them turns.
        if (left != right) {
            const Tessorin::MotionValues& m = left ? *ml : *mr;
            RotateEnvironment(m.yAngle(), m.pos());
        } else {
            RotateEnvironment(SignedAngle(Flat(_prevPosL - _prevPosR), Flat(ml->pos() - mr->pos())),
                              (ml->pos() + mr->pos()) * 0.5f);
        }
    }
    // Recorded with or without a button held, so the first two-handed frame compares with the
    // frame just before it.
    _prevPosL = ml->pos();
    _prevPosR = mr->pos();
}

void RecalibrationService::FollowSurface() {
    GameState& gs = _state->gameState;
    const engine::Transform* surface = gs.closestSurface.get();
    if (!surface || gs.menuDistanceToSurface >= MinDistToSurfaceForParenting) {
        // Zero stands for no previous position. The next surface in reach is then only recorded on
        // its first frame, and its distance from the old one is not taken for movement.
        _prevParentedSurfacePos = engine::Vector3(0.0f);
        return;
    }
    if (engine::sqrMagnitude(_prevParentedSurfacePos) >= 1e-10f) {
        const engine::Vector3 d = surface->position() - _prevParentedSurfacePos;
        // The limit is on the squared length, so the surface must have moved by about 0.07 units
        // since the last frame.
        if (engine::sqrMagnitude(d) > 0.005f) MoveEnvironment(d);
    }
    _prevParentedSurfacePos = surface->position();
}

bool RecalibrationService::CanRecenterWithButton() {
    if (_state->settings.hideRecenterPrompt.Get()) return false;
    const SceneFinder* finder = SceneFinder::I();
    const engine::SceneObject* menu = finder ? finder->centerMenu().get() : nullptr;
    const Player* player = _player.get();
    const engine::Transform* head = player ? player->cameraRig.head.get() : nullptr;
    if (!menu || !head) return false;
    const engine::Vector3 toMenu = menu->transform().position() - head->position();
    const float angle = engine::angle(toMenu, head->forward());
    // Last frame's answer chooses the limits, which keeps the button from flickering at the edge:
    // it appears once the menu is more than 70 degrees from the view and stays until the angle is
    // down to 50. The misplacement distance works alike, with 0.35 and 0.3.
    const bool shown = _state->gameState.recenterButtonVisible;
    const CalibrationModel& model = _state->calibrationModel;
    const bool misplaced = model.canSnapToTable() && _state->gameState.OnSurface() &&
                           engine::distance(model.puzzlePos(), model.targetPosDir().first) > (shown ? 0.3f : 0.35f);
    if (!model.HasCalibrated() || _state->gameState.handTrackingDisclaimerVisible()) return false;
    return angle > (shown ? 50.0f : 70.0f) || engine::magnitude(toMenu) > 1.0f || misplaced;
}

void RecalibrationService::MoveEnvironment(const engine::Vector3& dist) {
    const GameState& gs = _state->gameState;
    // The vertical part is taken only when it would not bring the area below the surface.
    const float dy = engine::magnitude(engine::project(dist, engine::Vec3::up)) + gs.menuDistanceToSurface >
                             Globals::MinPuzzleDistToFloor
                         ? dist.y
                         : 0.0f;
    PuzzlePosition* position = _puzzlePosition.get();
    const float halfHeight = position ? position->GetLoadedBounds().extents.y : 0.0f;
    // The anchor's floor includes half the puzzle's height: a puzzle 0.2 tall is kept 0.1 higher
    // than a flat one. The calibrated position below has its own floor without that part.
    const float lowest = Globals::PuzzleBoundsMargin * 0.5f + halfHeight + gs.closestSurfaceHeight +
                         Globals::MinPuzzleDistToFloor;
    PuzzleMovement* movement = _puzzleMovement.get();
    if (engine::Transform* anchor = movement ? movement->puzzleAnchor.get() : nullptr) {
        engine::Vector3 p = anchor->position() + engine::Vector3(dist.x, dy, dist.z);
        p.y = std::max(p.y, lowest);
        anchor->setPosition(p);
    }
    if (PieceCollection* pieces = _pieces.get()) pieces->TranslateAllLoosePieces({dist.x, dy, dist.z});
    CalibrationModel& model = _state->calibrationModel;
    engine::Vector3 pos = model.puzzlePos() + engine::Vector3(dist.x, dy, dist.z);
    pos.y = std::max(pos.y, gs.closestSurfaceHeight + Globals::MinPuzzleDistToFloor);
    // Writing the pose is what moves the play area, as PuzzlePositioner follows the model's change
    // events.
    model.SetNewCalibrationValues(pos, model.puzzleForward());
}

// Anchor, pose and pieces must turn by the same angle about the same point, or they drift apart.
// The axis is vertical, so heights stay as they are and no floor check is needed.
void RecalibrationService::RotateEnvironment(float angle, const engine::Vector3& rotOrigin) {
    const engine::Quaternion q = engine::angleAxis(angle, engine::Vec3::up);
    PuzzleMovement* movement = _puzzleMovement.get();
    if (engine::Transform* anchor = movement ? movement->puzzleAnchor.get() : nullptr)
        PuzzleMovement::RotateAround(*anchor, rotOrigin, q);
    CalibrationModel& model = _state->calibrationModel;
    // The offset from the pivot is turned and added back: a position one unit along +z from it,
    // turned by 90, ends one unit along +x, and a +z forward becomes +x.
    model.SetNewCalibrationValues(rotOrigin + q * (model.puzzlePos() - rotOrigin), q * model.puzzleForward());
    if (PieceCollection* pieces = _pieces.get()) pieces->RotateAllLoosePiecesAround(angle, rotOrigin);
}

void RecalibrationService::ResetPosition(bool resetRotation) {
    // Called for its effect on the target, since its result is dropped and the model's target is
    // read next.
    if (Calibration* calibration = _calibration.get()) calibration->GetTargetPose();
    CalibrationModel& model = _state->calibrationModel;
    const float angle = SignedAngle(model.puzzleForward(), engine::Vec3::back);
    MoveEnvironment(model.targetPosDir().first - model.puzzlePos());
    // Pivots on the position just reached, so turning leaves it there. A forward of +x needs +90
    // to face back.
    if (resetRotation) RotateEnvironment(angle, model.puzzlePos());
}

void RecalibrationService::ResetRotation() {
    const CalibrationModel& model = _state->calibrationModel;
    RotateEnvironment(SignedAngle(model.puzzleForward(), model.targetPosDir().second), model.puzzlePos());
}
