// What one tracked hand needs at its fingertips: the index finger's button pusher and
// button shading, a curl indicator, a bad-tracking indicator, the finger grabber; and,
// after each frame while hand tracking is on, the hand's interaction point placed and
// turned between thumb and index finger.
#pragma once

#include <string>
#include <vector>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "core/util/VectorQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "input/ButtonPusher.h"
#include "interaction/IGrabber.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Tessorin {
class ButtonPusher;
class Controller;
class IGrabber;
class IHandPullForce;
class IHandStateView;
}  // namespace Tessorin

class HoverHelper;

enum class RotationMethod : int { WristRotation = 0, ThumbIndex = 1 };
enum class PositionMethod : int { ThumbIndexMidpoint = 0, RollingAverage = 1, WristOffsetIndex = 2, WristOffsetIndexMiddle = 3 };

class FingerTips : public StateBehaviour {
public:
    static constexpr float MinDistForFineFingerControl = 0.025f;

    // Scene settings.
    Hand hand = Hand::left;
    engine::Ref<HoverHelper> thumbHover, indexHover;
    engine::Ref<engine::Transform> wrist, thumbNull, indexNull, middleNull, middleOfPalm;
    std::string _curlIndicatorTemplate, _badTrackingIndicator;  // stored template names
    engine::Ref<engine::Transform> _interactionPoint, _indexRoot;
    RotationMethod _rotationType = RotationMethod::WristRotation;
    PositionMethod _positionMethod = PositionMethod::RollingAverage;
    engine::Ref<Tessorin::IHandStateView> _handStateView;
    engine::Ref<Tessorin::IHandPullForce> _pullForce;

    Tessorin::ButtonPusher* buttonPusher() const { return _buttonPusher.get(); }
    Tessorin::IGrabber* fingerGrabber() const { return _fingerGrabber.get(); }
    engine::SceneObject* curlIndicatorIndex() const { return _curlIndicatorIndex.get(); }
    engine::SceneObject* badTrackingIndicator() const { return _badTrackingIndicatorObject.get(); }

    // Half way between the thumb marker and the index marker (or the middle one, when the
    // index is no nearer the thumb under WristOffsetIndexMiddle).
    engine::Vector3 GetMidpoint() const;
    float ThumbToIndex() const;
    void SetDebugVisibility(bool visible);
    // Places the interaction point now, as the after-frame step does.
    void PlaceInteractionPoint();

protected:
    void onStarted() override;
    void onAfterFrame() override { PlaceInteractionPoint(); }

private:
    engine::Ref<Tessorin::ButtonPusher> _buttonPusher;
    engine::Ref<Tessorin::IGrabber> _fingerGrabber;
    engine::Ref<engine::SceneObject> _curlIndicatorIndex, _badTrackingIndicatorObject;
    engine::Ref<engine::Transform> _realThumbTip, _realIndexTip;
    VectorQueue _midPointValues{3};
    engine::Vector3 _wristOffset{0.0f};
    engine::Ref<Tessorin::Controller> _controller;
    engine::Quaternion _wristRotationOffset{1, 0, 0, 0}, _lockedRotationOffset{1, 0, 0, 0};
    std::vector<engine::Ref<engine::SceneObject>> _debugObjects;
};
