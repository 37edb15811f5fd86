/*
 * Plays a level the way a person would, by feeding hand or controller poses and presses to the
 * simulated headset and running frames in between. Solve goes through the level's pieces and hands
 * each to Place, which takes the piece, carries it to its solved pose and lets it go, in that
 * order. Each movement is cut into steps at the player's pace, with one frame per step. If a piece
 * has no listener to click, it is picked up directly and remembered in _held, which decides how
 * Frame treats it and how it is released.
 */
#include "tests/play_support/ScriptedPlayer.h"

#include <algorithm>

#include "core/framework/SceneFinder.h"
#include "core/puzzle/Level.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "input/CameraRig.h"
#include "input/Controller.h"
#include "input/Player.h"
#include "interaction/InteractionListener.h"
#include "platform/sim/SimulatedHeadset.h"
#include "play/GrabAction.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"

namespace {

using Pose = ScriptedPlayer::Pose;

Pose WorldPose(const engine::Transform& t) { return {t.position(), t.rotation()}; }

// `child` in the frame of `parent`.
Pose Relative(const Pose& parent, const Pose& child) {
    // Undoes the parent's turn on the offset and on the rotation, so Compose(parent,
    // Relative(parent, child)) gives the child back.
    const engine::Quaternion inv = engine::inverse(parent.rotation);
    return {inv * (child.position - parent.position), engine::normalized(inv * child.rotation)};
}

Pose Compose(const Pose& parent, const Pose& local) {
    return {parent.position + parent.rotation * local.position, engine::normalized(parent.rotation * local.rotation)};
}

Pose Inverse(const Pose& p) {
    const engine::Quaternion inv = engine::inverse(p.rotation);
    return {-(inv * p.position), inv};
}

// Looked up on each call, so a player that appears later is found; null while there is no finder
// or no player.
CameraRig* Rig() {
    SceneFinder* finder = SceneFinder::I();
    Player* player = finder ? finder->player().get() : nullptr;
    return player ? &player->cameraRig : nullptr;
}

constexpr float kReachedDistance = 1e-4f;
constexpr float kReachedDegrees = 0.1f;
// Ends a move that cannot arrive, such as one with a speed of 0, after 2160 frames.
constexpr int kMaxFramesPerMove = 72 * 30;
// Looser than the limits for a finished move, because a small error in the hand's turn grows with
// the distance to the piece: 0.1 degrees over 0.1 m already shifts it by about 0.00017.
constexpr float kPlacedDistance = 5e-4f;
constexpr float kPlacedDegrees = 0.5f;
constexpr int kApproaches = 4;
constexpr int kReleaseFrames = 10;

}  // namespace

ScriptedPlayer::ScriptedPlayer(platform::SimulatedHeadset& headset, std::function<void()> frame, Options options)
    : _headset(headset), _frame(std::move(frame)), _options(options) {}

// All waiting in this class goes through here, so _frames counts every frame played. The speeds
// are cleared before the frame runs, so that it does not start with motion left from the last one.
void ScriptedPlayer::Frame() {
    // What a grab action's hold does: the piece keeps still in the hand.
    if (engine::Rigidbody* body = _held ? _held->rigidBody.get() : nullptr) {
        body->setVelocity(engine::Vector3(0));
        body->setAngularVelocity(engine::Vector3(0));
    }
    _frame();
    ++_frames;
}

Tessorin::Controller* ScriptedPlayer::HandController() const {
    SceneFinder* finder = SceneFinder::I();
    Player* player = finder ? finder->player().get() : nullptr;
    Hands* hands = player ? player->hands.get() : nullptr;
    if (!hands) return nullptr;
    return hands->GetHand(_options.side == platform::Side::Right ? Hand::right : Hand::left).controller.get();
}

ScriptedPlayer::Pose ScriptedPlayer::Anchor() const {
    CameraRig* rig = Rig();
    engine::Transform* anchor = rig ? (_options.side == platform::Side::Right ? rig->rightHand : rig->leftHand).get() : nullptr;
    return anchor ? WorldPose(*anchor) : Pose{};
}

// The headset reports poses in the rig's tracking space.
void ScriptedPlayer::MoveAnchor(const Pose& world) {
    CameraRig* rig = Rig();
    engine::Transform* root = rig ? rig->root.get() : nullptr;
    // A rig standing at {0, 0, 1} without a turn makes the world point {0, 1, 1.5} a reported {0,
    // 1, 0.5}. Without a rig the world pose is reported as it is.
    const Pose local = root ? Relative(WorldPose(*root), world) : world;
    if (_options.input == Input::Hands) _headset.setHandPose(_options.side, {local.position, local.rotation});
    else _headset.setControllerPose(_options.side, {local.position, local.rotation});
}

// Frames at the player's pace until the anchor stands at `target`.
void ScriptedPlayer::MoveAnchorTowards(const Pose& target) {
    // Read from the scene once, then advanced by calculation. The loop therefore ends when the
    // commanded pose arrives, and the settle frames give the scene time to follow.
    Pose at = Anchor();
    const float step = _options.speed * _options.frameSeconds, turn = _options.turnSpeed * _options.frameSeconds;
    for (int i = 0; i < kMaxFramesPerMove; ++i) {
        const engine::Vector3 to = target.position - at.position;
        const float d = engine::magnitude(to);
        // With a step of 0.01, a distance of 0.025 shrinks to 0.015, 0.005 and then 0. The last
        // step lands exactly on the target, and a distance of 0 takes the same branch, which
        // avoids dividing by it.
        at.position = d <= step ? target.position : at.position + to * (step / d);
        at.rotation = engine::rotateTowards(at.rotation, target.rotation, turn);
        MoveAnchor(at);
        Frame();
        if (engine::distance(at.position, target.position) < kReachedDistance &&
            engine::angle(at.rotation, target.rotation) < kReachedDegrees)
            break;
    }
    if (_options.input == Input::Controllers) _headset.setControllerVelocity(_options.side, engine::Vector3(0));
    for (int i = 0; i < _options.settleFrames; ++i) Frame();
}

void ScriptedPlayer::Press(bool down) {
    if (_options.input == Input::Hands) {
        if (down) _headset.pinch(_options.side, platform::HandFinger::Index);
        else _headset.releasePinch(_options.side, platform::HandFinger::Index);
    } else {
        _headset.setIndexTrigger(_options.side, down ? 1.0f : 0.0f);
    }
    // The new input needs a frame to reach the game before a caller asks whether the piece is
    // held.
    Frame();
}

// A piece's solved place is stored relative to the parent of the grid's pieces, so the world pose
// holds just as long as the grid stays where it is.
ScriptedPlayer::Pose ScriptedPlayer::SolvedPose(const Tessorin::Piece& piece) {
    SceneFinder* finder = SceneFinder::I();
    engine::Transform* gridPieces = finder ? finder->gridPieces().get() : nullptr;
    const Pose local{piece.localPos, piece.localRot};
    return gridPieces ? Compose(WorldPose(*gridPieces), local) : local;
}

Tessorin::InteractionData ScriptedPlayer::Data() const {
    Tessorin::InteractionData data;
    Tessorin::Controller* controller = HandController();
    if (!controller) return data;
    engine::Rigidbody* grabBody = controller->grabAttachPoint.get();
    data.hand = controller->hand;
    data.grabber = controller->inputGrabber;
    data.controller = controller;
    data.interactingRigidBody = grabBody;
    data.interactingTransform = grabBody ? &grabBody->transform() : nullptr;
    return data;
}

namespace {
// Null when the view has no grab action or the action has no listener. Take and LetGo both choose
// between clicking and calling the view directly by this.
Tessorin::InteractionListener* ListenerOf(PieceView& view) {
    GrabAction* grab = view._grabAction.get();
    return grab ? grab->_cursorInteractions.get() : nullptr;
}
}  // namespace

// False means that there is no controller to act with. True does not promise a grip; Place judges
// the outcome by whether the piece ends on the grid.
bool ScriptedPlayer::Take(PieceView& view) {
    Tessorin::Controller* controller = HandController();
    if (!controller) return false;
    engine::Rigidbody* grabBody = controller->grabAttachPoint.get();
    // The grab point onto the piece's first cube, keeping the hand's turn.
    const engine::Transform* segments = view.segmentParent.get();
    const engine::Vector3 onto = segments && segments->childCount() ? segments->child(0)->position() : view.transform().position();
    const Pose anchor = Anchor();
    // A world-space offset, valid only while the anchor keeps its turn, as it does in the move
    // below. With the grab point 0.05 ahead of the anchor and the cube at z = 0.5, the anchor goes
    // to 0.45.
    const engine::Vector3 grabOffset = grabBody ? grabBody->transform().position() - anchor.position : engine::Vector3(0);
    MoveAnchorTowards({onto - grabOffset, anchor.rotation});

    Press(true);
    // The hand's grabber clicks the piece it touches; a piece no grabber reaches gets the
    // click it would have sent.
    if (!view.IsHeld()) {
        if (Tessorin::InteractionListener* listener = ListenerOf(view)) {
            listener->ClickDown(Data());
        } else {
            view.HandlePickup(Data());
            // Marks the piece as picked up without a click, so that Frame keeps it still and LetGo
            // ends the hold with HandleRelease.
            _held = &view;
        }
    }
    Frame();
    return true;
}

void ScriptedPlayer::CarryTo(PieceView& view, const Pose& target) {
    // The piece rides in the hand: the anchor pose that puts the piece on its target. The
    // piece may shift in the hand on the way, so the last approach is measured again.
    for (int i = 0; i < kApproaches; ++i) {
        const Pose piece = WorldPose(view.transform());
        if (engine::distance(piece.position, target.position) < kPlacedDistance &&
            engine::angle(piece.rotation, target.rotation) < kPlacedDegrees)
            break;
        // Keeps the grip between hand and piece and solves for the hand. With the anchor at z = 0,
        // the piece at 0.1 and the target at 0.5, the anchor is sent to 0.4.
        MoveAnchorTowards(Compose(target, Inverse(Relative(Anchor(), piece))));
    }
}

void ScriptedPlayer::LetGo(PieceView& view) {
    Press(false);
    // A pinch ends once the fingers have stayed open for a few frames.
    for (int i = 0; i < kReleaseFrames && view.IsHeld(); ++i) Frame();
    const bool byHand = _held == &view;
    // Cleared before the release and the frame after it, so that Frame no longer stops a piece
    // that has been let go.
    _held = nullptr;
    // The click up is sent only if the piece is still held after the wait; a grabber that has
    // already released it must not be followed by a second release.
    if (byHand) view.HandleRelease(Data());
    else if (Tessorin::InteractionListener* listener = ListenerOf(view); listener && view.IsHeld()) listener->ClickUp(Data());
    Frame();
}

bool ScriptedPlayer::Place(PieceView& view, const Pose& target) {
    if (!Take(view)) return false;
    CarryTo(view, target);
    LetGo(view);
    return view.onGrid();
}

int ScriptedPlayer::Solve(const Tessorin::Level& document, PieceCollection& pieces) {
    int placed = 0;
    int i = 0;
    for (const auto& piece : document.pieces) {
        // Views are matched to the level's pieces by index, so the collection must be in the
        // document's order. The index advances for skipped pieces too, which keeps the pairs
        // aligned.
        PieceView* view = pieces.Get(i++);
        if (!view || view->onGrid()) continue;
        // Counts what this call placed: with four pieces, one of them already on the grid, a full
        // success returns 3.
        placed += Place(*view, SolvedPose(*piece));
    }
    return placed;
}
