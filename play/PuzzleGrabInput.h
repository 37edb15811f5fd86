// Who holds the whole puzzle. One GrabState per hand decides each frame whether that hand
// holds it: it takes hold on a trigger (or pinch) or grip edge over the grabbable puzzle
// and keeps hold until the button is up, a tracked hand's fingers open by a margin over
// several frames, or the hand slides off the place it took hold of. PuzzleGrabInput runs
// both and announces the first hand taking hold and the last letting go.
#pragma once

#include <optional>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "input/GrabButton.h"

class PuzzleDetection;
class State;
namespace Tessorin {
class Controller;
}

class GrabState {
public:
    static constexpr float ReleaseTreshold = 0.03f;
    static constexpr float ReleaseTresholdLc = 0.04f;
    static constexpr int FramesToRelease = 5;
    static constexpr int MinHighConfidenceFrames = 3;
    static constexpr float MaxGrabDist = 0.1f;
    static constexpr float MaxGrabDistHt = 0.25f;

    GrabState(Hand hand, PuzzleDetection* puzzleDetection, State* state);

    void UpdateGrabState();
    bool IsGrabbing() const { return _isGrabbing; }

private:
    bool GetGrabState(Tessorin::Controller& controller);
    bool CheckInteractUp();
    bool TriggerDown();
    bool GripDown();
    void DrawGrabDebug(bool skipped);
    Tessorin::Controller* GetController() const;

    bool _isGrabbing = false;
    Hand _hand;
    engine::Ref<PuzzleDetection> _puzzleDetection;
    GrabButton _grabbingButton = GrabButton::none;
    engine::Vector3 _puzzleGrabPos{0.0f};
    State* _state;
    int _releaseFrames = 0;
    int _highConfidenceFrames = 0;
    float _grabDistIndex = 0.0f;
    float _releaseTreshold = ReleaseTreshold;
};

class PuzzleGrabInput : public StateBehaviour {
public:
    engine::Event<> OnPuzzleGrabbed, OnPuzzleReleased;
    engine::Ref<PuzzleDetection> _puzzleDetection;  // scene reference

    bool GrabbingPuzzle(Hand hand) const;

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    std::optional<GrabState> _leftGrabState, _rightGrabState;
    bool _grabbed = false;
};
