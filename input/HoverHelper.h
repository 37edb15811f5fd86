// A fingertip's detector of the interactive objects it touches, by a sphere overlap each
// frame, by trigger contacts in each physics step, or by a sweep along its body's motion.
// The finger grabber asks it which listeners the tip touches; the button pusher listens
// to its trigger entries. Its buffers are fixed: detecting allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Tessorin {
class InteractionListener;
}

enum class HoverDetectionMethod : int { OverlapSphere = 0, TriggerEnter = 1, SweepTest = 2 };

class HoverHelper : public StateBehaviour {
public:
    static constexpr float GrabRadius = 0.012f;
    static constexpr float SweepDist = 0.05f;
    static constexpr std::size_t kTipSlots = 6;

    std::uint32_t interactableLayers = 0;  // scene setting
    HoverDetectionMethod _method = HoverDetectionMethod::OverlapSphere;

    // A collider on the interactable layers entered the tip's trigger, whatever the method.
    engine::Event<engine::Collider&> OnTriggerEntered;

    // Whether the tip touches a listener on `layers`; `hovered` is cleared and receives
    // them (by the overlap: at most the first, tested on the touched collider's layer; by
    // trigger or sweep: each touched listener whose own object is on `layers`).
    bool HoveringOverLayer(std::uint32_t layers, std::vector<Tessorin::InteractionListener*>& hovered) const;
    // The listeners touched in the current physics step, each once.
    const std::vector<engine::Ref<Tessorin::InteractionListener>>& InteractingListeners() const {
        return _interactingListeners;
    }

protected:
    void onCreated() override;
    void onFrame() override;
    void onPhysicsStep() override { _interactingListeners.clear(); }
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

private:
    bool OnInteractableLayer(int layer) const { return (interactableLayers >> layer) & 1u; }
    void AddTouched(engine::Collider& collider);

    engine::Ref<engine::Rigidbody> _rigidBody;
    std::array<engine::Collider*, kTipSlots> _tipCollisions{};
    std::vector<engine::Ref<Tessorin::InteractionListener>> _interactingListeners;
};
