/*
 * Equips a tracked hand with its fingertip helpers and then keeps its interaction point between
 * the fingers. onStarted creates the button pusher first, since the hand state view and the pull
 * force are both given it. PlaceInteractionPoint sets the position before the rotation. The
 * offsets it stores in one frame carry over to later ones, which keeps the point steady while the
 * hand grabs or the fingertips close.
 */
#include "input/FingerTips.h"

#include <algorithm>

#include "core/base/TransformUtils.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "input/ButtonPusher.h"
#include "input/ButtonShaderHelper.h"
#include "input/HandTracking.h"
#include "input/HoverHelper.h"
#include "input/IHandPullForce.h"
#include "input/IHandStateView.h"
#include "input/Player.h"
#include "interaction/IGrabber.h"

engine::Vector3 FingerTips::GetMidpoint() const {
    const engine::Transform* thumb = thumbNull.get();
    const engine::Transform* second = indexNull.get();
    // A tie goes to the middle finger. With the index 0.03 from the thumb and the middle 0.02, the
    // middle marker is used; with 0.02 and 0.03 the index stays.
    if (_positionMethod == PositionMethod::WristOffsetIndexMiddle)
        if (const HandTracking* ht = HandTracking::I();
            ht && ht->GetDistanceToThumb(hand, Finger::index) >= ht->GetDistanceToThumb(hand, Finger::middle))
            second = middleNull.get();
    // With only the thumb marker the answer is the thumb itself; without a thumb marker it is the
    // world origin.
    if (!thumb || !second) return thumb ? thumb->position() : engine::Vector3{0.0f};
    return (thumb->position() + second->position()) * 0.5f;
}

// Zero can mean touching markers or a missing one, so the value alone does not tell them apart.
float FingerTips::ThumbToIndex() const {
    const engine::Transform* thumb = thumbNull.get();
    const engine::Transform* index = indexNull.get();
    return thumb && index ? glm::distance(thumb->position(), index->position()) : 0.0f;
}

void FingerTips::SetDebugVisibility(bool visible) {
    for (const engine::Ref<engine::SceneObject>& o : _debugObjects)
        if (engine::SceneObject* obj = o.get()) obj->setActive(visible);
}

void FingerTips::onStarted() {
    if (engine::Transform* index = indexNull.get()) {
        Tessorin::ButtonPusher& pusher = index->object().addComponent<Tessorin::ButtonPusher>();
        _buttonPusher = &pusher;
        if (HoverHelper* hover = indexHover.get()) pusher.Setup(*hover, hand);
        index->object().addComponent<ButtonShaderHelper>().hand = hand;
    }
    if (!_curlIndicatorTemplate.empty())
        if (engine::SceneObject* curl = world().instantiate(_curlIndicatorTemplate, _indexRoot.get())) {
            TransformUtils::ResetTransform(curl->transform());
            curl->setActive(false);
            _curlIndicatorIndex = curl;
        }
    if (!_badTrackingIndicator.empty())
        if (engine::SceneObject* bad = world().instantiate(_badTrackingIndicator, middleOfPalm.get())) {
            bad->setActive(false);
            _badTrackingIndicatorObject = bad;
        }
    _fingerGrabber = object().getComponentInChildren<Tessorin::IGrabber>(true);
    if (engine::Transform* point = _interactionPoint.get()) {
        engine::SceneObject& axis = point->object().createChild("MidPointAxis");
        axis.transform().setLocalScale({0.01f, 0.01f, 0.01f});
        axis.setActive(false);
        _debugObjects.emplace_back(&axis);
    }
    if (State* s = state())
        connections() += s->settings.debugModel.ShowInteractionChanged.subscribe([this](bool v) { SetDebugVisibility(v); });
    // Any link of this chain may be absent. _controller then stays unset, and
    // PlaceInteractionPoint treats the hand as not grabbing.
    if (SceneFinder* finder = SceneFinder::I())
        if (Player* player = finder->player().get())
            if (Hands* hands = player->hands.get()) _controller = hands->GetHand(hand).controller;
    if (Tessorin::IHandStateView* view = _handStateView.get()) {
        State* s = state();
        view->Setup(_buttonPusher.get(), s ? &s->colorThemeModel : nullptr, s);
    }
    if (Tessorin::IHandPullForce* pull = _pullForce.get()) pull->Setup(_buttonPusher.get());
}

void FingerTips::PlaceInteractionPoint() {
    const HandTracking* ht = HandTracking::I();
    // While tracking is off the point stays where it was last put.
    if (!ht || !ht->IsActive()) return;
    engine::Transform* thumbTip = nullptr;
    engine::Transform* indexTip = nullptr;
    ht->TryGetBone(hand, BoneId::Hand_Thumb_Tip, thumbTip);
    ht->TryGetBone(hand, BoneId::Hand_Index_Tip, indexTip);
    _realThumbTip = thumbTip;
    _realIndexTip = indexTip;
    engine::Transform* point = _interactionPoint.get();
    engine::Transform* w = wrist.get();
    if (!point || !w) return;

    const Tessorin::Controller* controller = _controller.get();
    // During a grab the offset from the last free frame is kept, so under the wrist-offset methods
    // the point rides on the wrist and finger movement does not shift what is held. In a free
    // frame transformPoint undoes this conversion, and the point lies on the current midpoint.
    if (!controller || !controller->IsGrabbing()) _wristOffset = w->inverseTransformPoint(GetMidpoint());
    switch (_positionMethod) {
        case PositionMethod::WristOffsetIndex:
        case PositionMethod::WristOffsetIndexMiddle: point->setPosition(w->transformPoint(_wristOffset)); break;
        case PositionMethod::RollingAverage:
            // Each call adds a sample, so an extra call to PlaceInteractionPoint within a frame
            // also weighs on the average.
            _midPointValues.Enqueue(GetMidpoint());
            point->setPosition(_midPointValues.Average());
            break;
        case PositionMethod::ThumbIndexMidpoint: point->setPosition(GetMidpoint()); break;
    }

    if (_rotationType == RotationMethod::WristRotation) {
        point->setLocalRotation(w->rotation());
        return;
    }
    // The thumb-index frame needs both tracked tips.
    if (!thumbTip || !indexTip) return;
    const engine::Vector3 i = indexTip->position(), t = thumbTip->position(), wp = w->position();
    const engine::Vector3 seg = t - i;
    const float segLength2 = glm::dot(seg, seg);
    // Finds how far along the index-thumb segment the point nearest the wrist lies, clamped to its
    // ends. With the index at x = 0, the thumb at x = 0.04 and the wrist at x = 0.01, this gives
    // 0.0004 / 0.0016 = 0.25, so q is at x = 0.01. Touching tips would divide by zero and use the
    // index tip instead.
    const float along = segLength2 > 1e-12f ? std::clamp(glm::dot(wp - i, seg) / segLength2, 0.0f, 1.0f) : 0.0f;
    const engine::Vector3 q = i + seg * along;
    // The direction runs from the wrist to the fingers for the right hand and the other way for
    // the left.
    const engine::Vector3 forward = hand == Hand::right ? q - wp : wp - q;
    const engine::Quaternion r = engine::lookRotation(forward, i - t);
    // Tips 0.03 apart steer the rotation themselves; at 0.02 their direction is too jittery, so
    // the wrist steers. Each branch records the offset the other needs: on closing, the point
    // keeps the turn it had relative to the wrist, and on opening, r times the locked offset gives
    // back the last local rotation. Dropping either record would make the point jump at the
    // threshold.
    if (glm::distance(i, t) > MinDistForFineFingerControl) {
        point->setLocalRotation(r * _lockedRotationOffset);
        _wristRotationOffset = glm::inverse(w->rotation()) * point->rotation();
    } else {
        point->setRotation(w->rotation() * _wristRotationOffset);
        _lockedRotationOffset = glm::inverse(r) * point->localRotation();
    }
}
