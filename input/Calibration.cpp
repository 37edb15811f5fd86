/*
 * Keeps a target pose up to date in the calibration model and, once armed, commits it as the
 * calibrated pose. The hand tracking disclaimer, the triggers and CalibrateAtPlayerCurrentPose all
 * lead to StartPlacement, whose routine recentres, waits a frame, recomputes the target, commits
 * it and disarms. Setup has to supply the State first, since without it neither the frame step nor
 * a placement does anything.
 */
#include "input/Calibration.h"

#include <string>

#include "core/base/Globals.h"
#include "core/base/RandomUtils.h"
#include "core/framework/SceneFinder.h"
#include "core/headset/VrUtils.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "input/HandTracking.h"
#include "input/InputManager.h"
#include "input/Player.h"
#include "input/RecenterWrapper.h"
#include "platform/headset/HeadsetDisplay.h"

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }

bool HandTrackingActive() {
    const HandTracking* ht = HandTracking::I();
    return ht && ht->IsActive();
}

// The target is computed again after the wait so that it comes from the head pose that follows the
// recentring, not the one before it. The event fires last, so its listeners find the model
// calibrated and this object disarmed.
engine::Routine Place(Calibration& calibration, State* state) {
    RecenterWrapper::Recenter();
    co_await engine::next_frame();
    calibration.GetTargetPose();
    if (engine::Transform* marker = calibration._debugHeadAndHorizAndVrt.get()) {
        const auto& [pos, dir] = state->calibrationModel.targetPosDir();
        marker->setPositionAndRotation(pos, engine::lookRotation(dir, engine::Vec3::up));
    }
    CalibrationModel& model = state->calibrationModel;
    // This is a copy, so the pose handed over stays fixed whatever the model's setters change.
    const CalibrationModel::PosDir target = model.targetPosDir();
    model.SetNewCalibrationValues(target.first, target.second);
    model.SetCalibrated(true);
    calibration.Disarm();
    calibration.OnCalibratedManually.fire();
}
}  // namespace

void Calibration::Setup(State* state) {
    _state = state;
    SetupableBehaviour::Setup();
    // Read once here: if the disclaimer had already been shown, calibration under hand tracking
    // goes straight to the trigger branch.
    _replaceWithHtDisclaimerIfHt = !state->gameState.shownHandTrackingDisclaimer();
    if (VrUtils::GetSDK() == SDK::oculus)
        connections() += platform::HeadsetDisplay::recenteredPose().subscribe([] { RecenterWrapper::ResetAdjustments(); });
}

void Calibration::CalibrateAtPlayerCurrentPose() {
    engine::log::info("[Calibration] Calibrating position immediately at the player pose");
    StartPlacement();
}

void Calibration::StartPlacement() {
    if (_state) startRoutine(Place(*this, _state));
}

void Calibration::onFrame() {
    if (!IsSetup() || !_state || !_state->gameState.hasFocus()) return;
    if (_calibrating) {
        // While hand tracking is active and the disclaimer is still pending, the triggers are
        // ignored and its being shown starts the placement. Clearing the flag makes this route run
        // once, and later calibrations use the triggers.
        if (HandTrackingActive() && _replaceWithHtDisclaimerIfHt) {
            if (_state->gameState.shownHandTrackingDisclaimer()) {
                _replaceWithHtDisclaimerIfHt = false;
                engine::log::info("[Calibration] Calibrating position after showing hand tracking disclaimer");
                StartPlacement();
            }
        } else if (Tessorin::InputManager* input = Tessorin::InputManager::I()) {
            const bool both = input->Trigger(Hand::left) && input->Trigger(Hand::right);
            // The timers are compared before this frame's time is added, and the limit is
            // exclusive. With frames of 0.5 s, a held trigger reaches 2.0 after four frames, which
            // is not enough, then 2.5 after the fifth, and fires on the sixth.
            const bool leftLong = _timeHeldLeft > MinHoldTime;
            const bool rightLong = _timeHeldRight > MinHoldTime;
            if (both || leftLong || rightLong) {
                engine::log::info(std::string("[Calibration] Calibrating position - bothTriggersPressed: ") +
                                  Bool(both) + ", leftHeldLong: " + Bool(leftLong) + ", rightHeldLong: " + Bool(rightLong));
                StartPlacement();
            }
            // The timers are kept when calibration fires: a fresh arm with a trigger still held counts on.
            const float dt = world().clock().deltaTime();
            if (input->Trigger(Hand::left)) _timeHeldLeft += dt;
            if (input->TriggerUp(Hand::left)) _timeHeldLeft = 0.0f;
            if (input->Trigger(Hand::right)) _timeHeldRight += dt;
            if (input->TriggerUp(Hand::right)) _timeHeldRight = 0.0f;
        }
    }
    // Runs whether or not calibration is armed, so the model's target follows the head all the
    // time the app has focus.
    GetTargetPose();
}

void Calibration::GetTargetPose() {
    const SceneFinder* finder = SceneFinder::I();
    const Player* player = finder ? finder->player().get() : nullptr;
    const engine::Transform* head = player ? player->cameraRig.head.get() : nullptr;
    if (!head || !_state) return;
    CalibrationModel& model = _state->calibrationModel;
    const float distance = HandTrackingActive() ? HorizontalDistanceFromheadHT : HorizontalDistanceFromhead;
    const engine::Vector3 headPos = head->position();
    if (engine::Transform* marker = _debugHead.get()) marker->setPosition({0, headPos.y, 0});
    if (engine::Transform* marker = _debugHeadAndHoriz.get())
        marker->setPosition(engine::Vector3(0, headPos.y, 0) + engine::Vec3::forward * distance);
    // Not normalised: the more the head looks up or down, the nearer the point.
    const engine::Vector3 flat = engine::projectOnPlane(head->forward(), engine::Vec3::up);
    bool canSnap = false;
    // With the head pitched 60 degrees, flat is half as long, so a distance of 0.4 puts the probe
    // only 0.2 ahead.
    const engine::Vector3 probe = headPos + flat * distance;
    // The cast goes straight down from head height, so a surface more than 0.45 below the probe is
    // not found.
    if (engine::Physics::of(world()).raycast({probe, engine::Vec3::down}, _hit, MinSnapToTableDistance,
                                             _snappableSurfaceLayer) &&
        _hit.collider) {
        const int floor = world().layers().layer("Floor");
        // A floor hit still places the target by the box found, but it does not count as a snap,
        // and its direction is replaced at the end.
        canSnap = _hit.collider->object().layer() != floor;
        engine::Transform& box = _hit.collider->transform();
        _hitTransform = &box;
        const auto [edge, edgeDir] = RandomUtils::PosToTopEdgeOfBox(headPos, box, Globals::UIRect.x, Globals::UIRect.y);
        const engine::Vector3 pos = edge + engine::Vec3::up * Globals::MinPuzzleDistToFloor;
        engine::Vector3 dir{0.0f};
        if (engine::sqrMagnitude(edgeDir) > 0.0f) {
            // Only the part of the offset to the head that lies along edgeDir is kept, so the
            // direction is parallel to edgeDir and points to the player's side. It stays zero when
            // edgeDir is zero or that part is too short to normalise.
            const engine::Vector3 across = engine::project(headPos - pos, edgeDir);
            if (engine::magnitude(across) > 0.00001f) dir = engine::normalized(across);
        }
        model.setTargetPosDir({pos, dir});
    } else {
        // With nothing below, the target is 0.22 under the probe: a head at 1.6 gives a height of
        // 1.38. The old direction is only passed through here.
        model.setTargetPosDir({probe + engine::Vec3::down * VerticalDistanceFromHead, model.targetPosDir().second});
    }
    model.setCanSnapToTable(canSnap);
    // Without a table the direction is fixed to back, whatever was set above.
    if (!canSnap) model.setTargetPosDir({model.targetPosDir().first, engine::Vec3::back});
}
