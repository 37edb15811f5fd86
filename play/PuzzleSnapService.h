// Clicks a carried puzzle back onto the puzzle centre when the last hand lets go close to
// it: onto its position, with the grid's axes on the centre's nearest axes. Every frame
// while the puzzle is held it decides whether a let-go now would snap: close enough, near
// right angles, and in an orientation that looks like the rest pose (upside down or a half
// turn always, a quarter turn about an axis across which the bounds are square).
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class PuzzleGrabInput;
class PuzzlePosition;
namespace engine {
class Transform;
}

class PuzzleSnapService : public StateBehaviour {
public:
    engine::Event<> OnSnapped;
    float minDistToCenter = 0.015f;
    float maxAngle = 15.0f;
    engine::Ref<PuzzlePosition> _puzzlePosition;
    engine::Ref<PuzzleGrabInput> _puzzleGrabInput;
    engine::Ref<engine::Transform> _grid;
    engine::Ref<engine::Transform> _puzzleCenter;

    bool PuzzleCanBeSnapped() const { return _canSnap; }

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    void CheckToSnapInPlace();
    bool Evaluate();
    bool BaseIsSquare();
    bool FaceIsSquare();
    bool SideIsSquare();
    bool IsCube();

    bool _canSnap = false;
};
