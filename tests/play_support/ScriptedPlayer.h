// A scripted player for tests and offline renders: on the simulated headset, frame by
// frame, it takes a controller (or a tracked hand) to each loose piece, presses the
// trigger (or pinches), carries the piece slowly to its solved pose and lets go, so each
// placement runs through the piece's real release path. Solved poses come from the
// puzzle document (each piece's local pose) and the grid's world transform.
//
// The hand's grabber grabs and lets go; a piece that no grabber reaches gets the clicks a
// grabber would send (through its grab action when it has one, else straight to its piece
// view). The held piece hangs from the hand's grab body, so moving the hand carries it.
#pragma once

#include <functional>

#include "engine/math/Types.h"
#include "interaction/InteractionData.h"
#include "platform/backend/DeviceTypes.h"

namespace platform {
class SimulatedHeadset;
}
namespace Tessorin {
class Level;
class Piece;
class Controller;
}  // namespace Tessorin
class PieceCollection;
class PieceView;

class ScriptedPlayer {
public:
    enum class Input { Controllers, Hands };
    struct Options {
        Input input = Input::Controllers;
        platform::Side side = platform::Side::Right;
        float frameSeconds = 1.0f / 72;
        float speed = 0.25f;        // m/s, below the 0.4 of a throw
        float turnSpeed = 180.0f;   // degrees per second
        int settleFrames = 4;       // held still at the target before letting go
    };
    struct Pose {
        engine::Vector3 position{0};
        engine::Quaternion rotation{1, 0, 0, 0};
    };

    // `frame` advances the game by one frame (Options::frameSeconds).
    ScriptedPlayer(platform::SimulatedHeadset& headset, std::function<void()> frame, Options options);
    ScriptedPlayer(platform::SimulatedHeadset& headset, std::function<void()> frame)
        : ScriptedPlayer(headset, std::move(frame), Options{}) {}

    // Places the pieces of `document` (the open puzzle as read from its file) in document
    // order, the i-th onto the i-th piece in play; pieces already placed are left. Returns
    // how many placements the game accepted.
    int Solve(const Tessorin::Level& document, PieceCollection& pieces);
    // Carries one piece to `target` (world) and lets go; true when it stays on the grid.
    bool Place(PieceView& view, const Pose& target);
    // The three parts of a placement: the hand goes to the piece and grabs it; it carries
    // it to `target`; it lets go.
    bool Take(PieceView& view);
    void CarryTo(PieceView& view, const Pose& target);
    void LetGo(PieceView& view);
    // Where `piece` lies when solved: its local pose under the grid's pieces.
    static Pose SolvedPose(const Tessorin::Piece& piece);

    int framesRun() const { return _frames; }

private:
    Tessorin::Controller* HandController() const;
    Tessorin::InteractionData Data() const;
    Pose Anchor() const;
    void MoveAnchor(const Pose& world);
    void MoveAnchorTowards(const Pose& target);
    void Frame();
    void Press(bool down);

    platform::SimulatedHeadset& _headset;
    std::function<void()> _frame;
    Options _options;
    int _frames = 0;
    PieceView* _held = nullptr;  // held without a grab action of its own
};
