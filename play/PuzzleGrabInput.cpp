/*
 * Each frame both hands' GrabStates are updated, then their combined result is compared with the
 * last one to fire the grabbed and released events. A GrabState tests for release first, then for
 * a new press, and last for the hand having slid away. The finger distance stored on taking hold
 * is the baseline for a tracked hand's release, and two frame counters keep brief tracking noise
 * from ending a hold.
 */
#include "play/PuzzleGrabInput.h"

#include "core/base/Globals.h"
#include "core/facades/IVrDebug.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "input/BoneId.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/Hands.h"
#include "input/InputManager.h"
#include "input/Player.h"
#include "play/Grid.h"
#include "play/PuzzleDetection.h"

namespace {
// Code below dereferences HandTracking::I() without a null test wherever this has returned true.
bool HandTrackingActive() {
    const HandTracking* ht = HandTracking::I();
    return ht && ht->IsActive();
}
engine::Transform* GridTransform() {
    const SceneFinder* finder = SceneFinder::I();
    Grid* grid = finder ? finder->grid().get() : nullptr;
    return grid ? &grid->transform() : nullptr;
}
}  // namespace

// The state is kept as a raw pointer, not owned, and must stay valid while this object uses it.
GrabState::GrabState(Hand hand, PuzzleDetection* puzzleDetection, State* state)
    : _hand(hand), _puzzleDetection(puzzleDetection), _state(state) {}

Tessorin::Controller* GrabState::GetController() const {
    const SceneFinder* finder = SceneFinder::I();
    Player* player = finder ? finder->player().get() : nullptr;
    Hands* hands = player ? player->hands.get() : nullptr;
    return hands ? hands->GetHand(_hand).controller.get() : nullptr;
}

void GrabState::UpdateGrabState() {
    Tessorin::Controller* controller = GetController();
    engine::Transform* grid = GridTransform();
    engine::Rigidbody* attach = controller ? controller->grabAttachPoint.get() : nullptr;
    // Without a controller, grid or attach point nothing is updated: the hold and the counters
    // stay as they were.
    if (!controller || !grid || !attach) return;
    // Measured in the grid's local space, so moving hand and puzzle together leaves p unchanged
    // and only slipping counts.
    const engine::Vector3 p = grid->inverseTransformPoint(attach->transform().position());
    const bool g = GetGrabState(*controller);
    if (g != _isGrabbing) {
        // Recorded only when the hold changes, so a fresh hold starts at distance 0 and passes the
        // slide test below.
        _puzzleGrabPos = g ? p : engine::Vector3(0.0f);
        _isGrabbing = g;
    }
    const bool ht = HandTrackingActive();
    // A hand that slips 0.12 loses the puzzle with a controller but keeps it with hand tracking.
    const float limit = ht ? MaxGrabDistHt : MaxGrabDist;
    // The puzzle follows the hand, so the hand stays near where it took hold unless it slides off.
    if (_isGrabbing && engine::distance(_puzzleGrabPos, p) > limit) _isGrabbing = false;
    if (ht) {
        // Counts consecutive frames of good confidence. It runs after GetGrabState, so the release
        // test sees the count up to the previous frame.
        if (HandTracking::I()->GetTrackingConfidence(_hand) < Globals::MinReleaseConfidence) _highConfidenceFrames = 0;
        else ++_highConfidenceFrames;
    }
}

bool GrabState::GetGrabState(Tessorin::Controller& controller) {
    if (_isGrabbing && CheckInteractUp()) {
        // Controllers let go at once. Tracked fingers must test open on consecutive frames: the
        // first five raise the counter to 5 and the sixth releases.
        if (!HandTrackingActive() || _releaseFrames >= FramesToRelease) {
            _releaseFrames = 0;
            controller.activeGrabbingButton = GrabButton::none;
            return false;
        }
        ++_releaseFrames;
    } else {
        _releaseFrames = 0;
    }
    PuzzleDetection* detection = _puzzleDetection.get();
    // Only a press that begins over the puzzle takes hold; moving in with the button already down
    // does nothing.
    if (detection && detection->OverGrabbablePuzzle(_hand) && _state && _state->input.grabEnabled()) {
        if (TriggerDown()) {
            _grabbingButton = GrabButton::trigger;
            controller.activeGrabbingButton = GrabButton::trigger;
            if (HandTrackingActive()) _grabDistIndex = HandTracking::I()->GetDistanceToThumb(_hand, Finger::index);
            return true;
        }
        if (_state->gameState.gripGrab && GripDown()) {
            _grabbingButton = GrabButton::grip;
            controller.activeGrabbingButton = GrabButton::grip;
            return true;
        }
    }
    // With no release and no new press the previous answer stands. This keeps the hold going even
    // when the detection no longer reports the puzzle.
    return _isGrabbing;
}

// Not a pure query: a pinch or unsteady tracking also restarts the count of open frames.
bool GrabState::CheckInteractUp() {
    if (HandTrackingActive()) {
        const HandTracking& ht = *HandTracking::I();
        const float confidence = ht.GetTrackingConfidence(_hand);
        const bool pinching = ht.IsPinching(_hand, Finger::index) && confidence > Globals::MinConfForPinch;
        // Poor tracking never counts as open fingers.
        if (pinching || _highConfidenceFrames < MinHighConfidenceFrames) {
            _releaseFrames = 0;
            DrawGrabDebug(true);
            return false;
        }
        DrawGrabDebug(false);
        const float d = ht.GetDistanceToThumb(_hand, Finger::index);
        _releaseTreshold = confidence > 0.92f ? ReleaseTreshold : ReleaseTresholdLc;
        // The opening is relative to the distance at the grab. Taken at 0.02, the puzzle is let go
        // beyond 0.05 with confidence above 0.92, otherwise beyond 0.06.
        return d - _grabDistIndex > _releaseTreshold;
    }
    Tessorin::InputManager* input = Tessorin::InputManager::I();
    if (!input) return false;
    // Only the button that took hold can end it, so releasing the trigger does not drop a grip
    // hold.
    switch (_grabbingButton) {
        case GrabButton::trigger: return !input->Trigger(_hand);
        case GrabButton::grip: return !input->Grip(_hand);
        case GrabButton::none: return false;
    }
    return false;
}

// The grab's opening and the opening that lets go, round the fingers' midpoint; the fingers
// are red (tracking not yet steady) or blue (pinching) while the release test is skipped,
// black while it runs.
void GrabState::DrawGrabDebug(bool skipped) {
    if (!_isGrabbing || !_state || !_state->settings.debugModel.ShowInteractionDebug()) return;
    IVrDebug* debug = IVrDebug::Current();
    const HandTracking* ht = HandTracking::I();
    engine::Transform *thumb = nullptr, *index = nullptr;
    if (!debug || !ht || !ht->TryGetBone(_hand, BoneId::Hand_Thumb_Tip, thumb) ||
        !ht->TryGetBone(_hand, BoneId::Hand_Index_Tip, index) || !thumb || !index)
        return;
    const engine::Vector3 t = thumb->position(), i = index->position();
    const engine::Vector3 mid = (t + i) * 0.5f;
    debug->DrawPoint(mid, {1, 0, 0, 0.03f}, _grabDistIndex);
    debug->DrawPoint(mid, {0, 0, 1, 0.03f}, _grabDistIndex + _releaseTreshold);
    const bool pinching = ht->IsPinching(_hand, Finger::index);
    const engine::Color fingers =
        !skipped ? engine::Color{0, 0, 0, 1} : pinching ? engine::Color{0, 0, 1, 1} : engine::Color{1, 0, 0, 1};
    debug->DrawPoint(t, fingers, 0.0035f);
    debug->DrawPoint(i, fingers, 0.0035f);
    debug->DrawLine(t, i, fingers, 0.002f);
}

// Without an input manager no press is reported, and CheckInteractUp likewise reports no release.
bool GrabState::TriggerDown() {
    Tessorin::InputManager* input = Tessorin::InputManager::I();
    return input && input->TriggerDown(_hand);
}

bool GrabState::GripDown() {
    Tessorin::InputManager* input = Tessorin::InputManager::I();
    return input && input->GripDown(_hand);
}

// Builds new states that hold nothing. The detection is read here, so assigning another one later
// has no effect until this runs again.
void PuzzleGrabInput::ForceSetup() {
    _leftGrabState.emplace(Hand::left, _puzzleDetection.get(), state());
    _rightGrabState.emplace(Hand::right, _puzzleDetection.get(), state());
}

bool PuzzleGrabInput::GrabbingPuzzle(Hand hand) const {
    const std::optional<GrabState>& s = hand == Hand::left ? _leftGrabState : _rightGrabState;
    // Before setup the optional is empty and the hand counts as not holding.
    return s && s->IsGrabbing();
}

void PuzzleGrabInput::onFrame() {
    if (!IsSetup() || !_leftGrabState || !_rightGrabState) return;
    _leftGrabState->UpdateGrabState();
    _rightGrabState->UpdateGrabState();
    // Compared after both updates, so passing the puzzle from one hand to the other within a frame
    // fires nothing. If left grabs, right joins and left lets go, only the first grab is announced
    // until right lets go too.
    const bool either = _leftGrabState->IsGrabbing() || _rightGrabState->IsGrabbing();
    if (_grabbed && !either) {
        _grabbed = false;
        OnPuzzleReleased.fire();
    } else if (!_grabbed && either) {
        _grabbed = true;
        OnPuzzleGrabbed.fire();
    }
}
