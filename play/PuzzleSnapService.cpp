/*
 * Decides during the hold and acts on the release. Each frame outside the editor stores Evaluate's
 * verdict in _canSnap, and the release event reads that stored verdict. It cannot evaluate afresh,
 * because Evaluate answers false once neither hand holds the puzzle.
 */
#include "play/PuzzleSnapService.h"

#include <algorithm>
#include <cmath>

#include "core/base/Globals.h"
#include "core/base/MathUtil.h"
#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "play/PuzzleGrabInput.h"
#include "play/PuzzlePosition.h"

namespace {
// Distance from an angle to the nearest multiple of 90 degrees.
float OffRightAngle(float a) {
    // For 100 degrees the remainder is 10 and the result 10; for 85 it is 85, and the distance up
    // to 90 gives 5.
    const float m = std::fmod(a, 90.0f);
    return std::min(m, 90.0f - m);
}
}  // namespace

void PuzzleSnapService::ForceSetup() {
    if (PuzzleGrabInput* input = _puzzleGrabInput.get())
        connections() += input->OnPuzzleReleased.subscribe([this] { CheckToSnapInPlace(); });
}

void PuzzleSnapService::onFrame() {
    if (!IsSetup()) return;
    const State* s = state();
    if (s && s->gameState.mode() == Mode::editor) return;
    _canSnap = Evaluate();
}

bool PuzzleSnapService::Evaluate() {
    const PuzzleGrabInput* input = _puzzleGrabInput.get();
    const engine::Transform* g = _grid.get();
    const engine::Transform* c = _puzzleCenter.get();
    if (!input || !g || !c) return false;
    if (!input->GrabbingPuzzle(Hand::left) && !input->GrabbingPuzzle(Hand::right)) return false;
    using engine::angle;
    const float m = maxAngle;
    const engine::Vector3 gUp = g->up(), gFwd = g->forward(), gRight = g->right();
    const engine::Vector3 cUp = c->up(), cFwd = c->forward(), cRight = c->right();
    // Each axis is compared with both directions of the centre's axis, so a half turn counts as
    // aligned.
    const float aUp = angle(gUp, cUp), aUpNeg = angle(gUp, -cUp);
    const float aFwd = angle(gFwd, cFwd), aFwdNeg = angle(gFwd, -cFwd);
    const float aRightFwd = angle(gRight, cFwd), aRightFwdNeg = angle(gRight, -cFwd);
    const float aUpRight = angle(gUp, cRight), aUpRightNeg = angle(gUp, -cRight);
    const float aUpFwd = angle(gUp, cFwd), aUpFwdNeg = angle(gUp, -cFwd);
    const float aRight = angle(gRight, cRight), aRightNeg = angle(gRight, -cRight);

    const bool upAligned = aUp <= m || aUpNeg <= m;
    const bool fwdAligned = aFwd <= m || aFwdNeg <= m;
    const bool rightAligned = aRight <= m || aRightNeg <= m;
    // A quarter turn about up puts the grid's right along the centre's forward, which passes only
    // if the x and z sizes match: 3 x 2 x 3 may snap, 3 x 2 x 4 may not. The next two cases do the
    // same for a roll about forward (x and y) and a tilt about right (y and z).
    const bool orientationOk = (upAligned && fwdAligned) ||
                               (upAligned && (aRightFwd <= m || aRightFwdNeg <= m) && BaseIsSquare()) ||
                               (fwdAligned && (aUpRight <= m || aUpRightNeg <= m) && FaceIsSquare()) ||
                               (rightAligned && (aUpFwd <= m || aUpFwdNeg <= m) && SideIsSquare()) || IsCube();
    // A cube passes the orientation test at any angle, so this one has to turn it away: up tilted
    // by 30 degrees is 30 off, above the default 15.
    const bool nearRightAngles = OffRightAngle(aUp) <= m && OffRightAngle(aFwd) <= m;
    const bool close = engine::distance(g->position(), c->position()) <= minDistToCenter;
    return close && nearRightAngles && orientationOk;
}

void PuzzleSnapService::CheckToSnapInPlace() {
    if (!_canSnap) return;
    // The grid is moved before OnSnapped fires, so listeners find it in its final place.
    if (PuzzlePosition* p = _puzzlePosition.get()) p->RecenterAndSnapToClosestAngle();
    OnSnapped.fire();
}

namespace {
engine::Vector3 Sizes(PuzzlePosition* p) { return p ? p->GetLoadedBounds().extents * 2.0f : engine::Vector3(0.0f); }
constexpr float Margin = Globals::PuzzleBoundsMargin;
}  // namespace

bool PuzzleSnapService::BaseIsSquare() {
    const engine::Vector3 s = Sizes(_puzzlePosition.get());
    return MathUtil::FloatsAreEqual(std::max(s.x, s.z) + Margin, std::min(s.x, s.z) + Margin);
}
bool PuzzleSnapService::FaceIsSquare() {
    const engine::Vector3 s = Sizes(_puzzlePosition.get());
    return MathUtil::FloatsAreEqual(s.x + Margin, s.y + Margin);
}
bool PuzzleSnapService::SideIsSquare() {
    const engine::Vector3 s = Sizes(_puzzlePosition.get());
    return MathUtil::FloatsAreEqual(s.z + Margin, s.y + Margin);
}
bool PuzzleSnapService::IsCube() {
    const engine::Vector3 s = Sizes(_puzzlePosition.get());
    return s.x == s.y && s.x == s.z;
}
