// A tracked hand's index finger pressing world-space buttons: each frame it casts a short
// ray from the fingertip toward the menu and hovers the listener it meets; an index pinch
// clicks it, and so does the fingertip touching a button the ray already hovers (released
// one frame later). It rests while its hand holds a piece or the puzzle.
#pragma once

#include <cstdint>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "interaction/InteractionData.h"
#include "interaction/InteractionListener.h"

class HoverHelper;

namespace engine {
class Collider;
}

namespace Tessorin {

class Controller;
class InteractionListener;

class ButtonPusher : public StateBehaviour {
public:
    bool active = true;  // decided each frame by the switcher while hand tracking is on

    using StateBehaviour::Setup;
    void Setup(HoverHelper& fingerHoverHelper, Hand hand);

    bool IsHovering() const { return static_cast<bool>(_hoveringListener); }
    InteractionListener* HoveringListener() const { return _hoveringListener.get(); }
    // The last hit's point, or the last cast's origin when it missed.
    engine::Vector3 GetInteractionPoint() const { return _hitThisFrame ? _hit.point : _ray.origin; }
    float GetInteractionDistance() const;
    // Where buttons are looked for: the disclaimer's facing, the recentre button's, else the menu's.
    engine::Vector3 GetCastDirection() const;

protected:
    void onFrame() override;
    void onDisabled() override;

private:
    void TriggerEnteredFinger(engine::Collider& collider);
    void HoverOffCurrent();
    InteractionData MakeData() const;

    std::uint32_t _pushableLayer = 0;
    Hand _hand = Hand::left;
    engine::Ray _ray{};
    bool _hitThisFrame = false;
    engine::RaycastHit _hit{};
    engine::Ref<Controller> _controller;
    engine::Ref<HoverHelper> _fingerHoverHelper;
    bool _pinchedDown = false;
    engine::Ref<InteractionListener> _hoveringListener;
};

}  // namespace Tessorin
