// The component at a hand's grab point that turns touches into hover calls on interactive
// objects' listeners: a listener is hovered from its first trigger contact and as long as
// one of its colliders touches the grabber in every physics step; one step without contact
// ends the hover at the next frame, where hover-offs are sent before the subclass checks
// its clicks. Lost focus, disabling or destroying drops every hover and hold. Its lists
// are reserved up front, so hovering allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "interaction/IGrabber.h"
#include "interaction/InteractionData.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

class GameState;
class InputModel;

namespace Tessorin {

class InteractionListener;

class Grabber : public IGrabber {
public:
    // Scene settings.
    std::uint32_t interactableLayers = 0;
    std::uint32_t interactableLayersCreating = 0;  // while the controller is creating
    engine::Ref<Controller> controller;
    engine::Ref<engine::Rigidbody> rigidBody;  // unset: this object's own body
    bool _logInteractions = false;

    Grabber();

    engine::Ref<Controller> GetController() const override { return controller; }
    Hand GetHand() const override;
    void Attach(Controller& controller, engine::Rigidbody* body) override;
    void ForceRemoveHoverAndInterActions() override;

    // A fresh record for an interaction call of this grabber.
    InteractionData GetInteractionData() const;
    bool CanInteractWithLayer(int layer) const;
    void UninteractIfFocusLost(bool focus);
    // The listeners touched since their hover-on, in the order they were first touched.
    std::size_t InteractingCount() const { return _interactingListeners.size(); }

protected:
    struct Touch {
        engine::Ref<InteractionListener> listener;
        std::int32_t contacts = 0;     // contact entries counted since its hover-on
        engine::Vector3 point{0.0f};  // the touched collider's point nearest the grabber at the last entry
        float distance = 0.0f;
    };

    virtual void CheckInteractions() = 0;

    void onStarted() override;
    void onFrame() override;  // hover-offs due, then CheckInteractions
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onDisabled() override { ForceRemoveHoverAndInterActions(); }
    void onDestroyed() override { ForceRemoveHoverAndInterActions(); }

    // Whether grabbing is on and the hand is free to take something.
    bool MayInteract() const;
    const std::vector<Touch>& Touches() const { return _interactingListeners; }
    GameState* _gameState = nullptr;
    InputModel* _input = nullptr;

private:
    void HoverOn(engine::Collider& collider);
    void HoverStay(engine::Collider& collider);
    void QueueHoverOff(InteractionListener* listener);
    void SendHoverOffs();

    std::vector<Touch> _interactingListeners;
    std::vector<InteractionListener*> _hoveringListeners;  // touched in this physics step
    std::vector<engine::Ref<InteractionListener>> _hoverRemoval;
};

}  // namespace Tessorin
