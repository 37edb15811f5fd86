// A tracked hand's grabber: thumb tip and index tip both on a piece and the fingers closing
// by more than a centimetre from their widest opening (or hand tracking's pinch going down)
// click the piece down; the grab lasts until the fingers open past a threshold for six
// frames in a row with good tracking. It also names the piece the hand would grab or
// holds, for the hand's views, the hand pull and taking hold of the puzzle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "input/Finger.h"
#include "play/Grabber.h"

class FingerTips;
class PieceView;

namespace engine {
class Transform;
}

namespace Tessorin {

// One finger grab: the listener and how far apart the fingers were when it started.
struct GrabData {
    engine::Ref<InteractionListener> listener;
    Finger grabbingFinger = Finger::index;
    engine::Ref<engine::Transform> grabbingTip;
    float grabStartDistance = 0.0f;  // lowered while the pinch tightens
    float grabStartCurl = 0.0f;
};

class FingerGrabber : public Grabber {
public:
    static constexpr float GrabTreshold = 0.01f;
    static constexpr float MaxReleaseTreshold = 0.021f;
    static constexpr float MinReleaseTreshold = 0.01f;
    static constexpr float ReleaseDistLowerLimit = 0.03f;
    static constexpr float ReleaseDistUpperLimit = 0.12f;
    static constexpr float RepositionReleaseDistTreshold = 0.06f;
    static constexpr float CoolDownAfterPlacePiece = 0.2f;  // unscaled seconds
    static constexpr int MinFramesToRelease = 5;
    static constexpr int MinHighConfidenceFrames = 3;

    engine::Event<const GrabData&> OnGrabStart;
    engine::Event<> OnGrabEnd;

    // Scene settings.
    std::uint32_t pieceLayer = 0;
    engine::Ref<FingerTips> fingerTips;

    engine::Ref<PieceView> closestPiece;
    engine::Ref<InteractionListener> closestListener;
    std::vector<InteractionListener*> thumbListeners, indexListeners;

    FingerGrabber();

    bool IsGrabbing() const { return _hasActiveGrab; }
    void RemoveClosestPieceIfHTOff(bool active);
    void ReleaseOntoOtherGrabber() override { Release(false); }
    void ForceRelease() override { Release(true); }
    // The opening beyond the grab's start distance that counts towards a release: 0.021 for
    // a grab started 0.03 or less apart, falling linearly to 0.01 at 0.12 and beyond.
    static float ReleaseThreshold(float grabStartDistance);

protected:
    void onStarted() override;
    void onFrame() override;
    void CheckInteractions() override;

private:
    void FindTips();
    void UpdateClosestPiece();
    void CheckDownDistanceGrab();
    void CheckInteractUp();
    void Release(bool clickUpInteracted);

    GrabData _activeGrab;
    bool _hasActiveGrab = false;
    float _grabDistance = 0.0f;
    engine::Ref<engine::Transform> _thumbTip, _indexTip;
    int _releaseFrames = 0;
    int _highConfidenceFrames = 0;
    float _releaseTreshold = 0.0f;
};

}  // namespace Tessorin
