/*
 * Turns trigger and grip state into click-down and click-up calls on the touched listeners. Each
 * check first offers every touch to CheckInteractDown, then clicks up the lists whose button is no
 * longer held. The trigger and the grip keep separate lists, so letting go of one button leaves
 * the other's clicks alone. Forced releases only raise a flag, which onAfterFrame turns into
 * click-ups.
 */
#include "play/InputGrabber.h"

#include <algorithm>
#include <string>

#include "core/state/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "input/InputManager.h"
#include "interaction/InteractionListener.h"

namespace Tessorin {

namespace {

// Starting capacity of the two lists, not a limit: a fifth listener just makes the vector grow.
constexpr std::size_t kClickSlots = 4;

bool Holds(const std::vector<engine::Ref<InteractionListener>>& list, const InteractionListener& listener) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<InteractionListener>& l) { return l.get() == &listener; });
}

const char* HandName(Hand hand) { return hand == Hand::left ? "left" : "right"; }

}  // namespace

InputGrabber::InputGrabber() {
    _clickedListeners.reserve(kClickSlots);
    _grabbedListeners.reserve(kClickSlots);
}

void InputGrabber::CheckInteractDown(InteractionListener& listener) {
    // A listener in either list is already clicked down, so pressing the grip on one held by the
    // trigger does not click it twice.
    if (Holds(_grabbedListeners, listener) || Holds(_clickedListeners, listener) || !MayInteract()) return;
    InputManager* input = InputManager::I();
    if (!input) return;
    const Hand hand = GetHand();
    if (input->TriggerDown(hand)) {
        // Listed before the call, so a handler that comes back into this grabber finds the
        // listener already held.
        _clickedListeners.emplace_back(&listener);
        if (_logInteractions)
            engine::log::info("Clicking down on " + listener.object().name() + " with hand: " + HandName(hand));
        listener.ClickDown(GetInteractionData());
        // One click down per grab: a grip pressed in the same frame does not click it again.
        return;
    }
    if (_gameState && _gameState->gripGrab && input->GripDown(hand)) {
        _grabbedListeners.emplace_back(&listener);
        listener.ClickDown(GetInteractionData());
    }
}

void InputGrabber::ClickUpAll(std::vector<engine::Ref<InteractionListener>>& listeners, const char* what) {
    // A click-up handler may call back into this grabber; it works on the list as it stands.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        InteractionListener* listener = listeners[i].get();
        // References that have become empty are skipped here and dropped by the final clear.
        if (!listener) continue;
        if (_logInteractions && what)
            engine::log::info(std::string(what) + listener->object().name() + " hand: " + HandName(GetHand()) + " at " +
                              std::to_string(world().clock().time()));
        listener->ClickUp(GetInteractionData());
    }
    listeners.clear();
}

void InputGrabber::CheckInteractions() {
    for (std::size_t i = 0; i < Touches().size(); ++i)
        if (InteractionListener* listener = Touches()[i].listener.get()) CheckInteractDown(*listener);
    InputManager* input = InputManager::I();
    const Hand hand = GetHand();
    // A missing input manager counts as both buttons up, so no click stays down without one.
    if (!input || !input->Trigger(hand)) ClickUpAll(_clickedListeners, "Clicking up on ");
    if (!input || !input->Grip(hand)) ClickUpAll(_grabbedListeners, "Grabbed up on ");
    _interactedListenersCount = static_cast<int>(Touches().size());
}

void InputGrabber::onAfterFrame() {
    if (!_forceReleaseAtEndOfFrame) return;
    // Lowered before the click-ups, so a release requested by one of their handlers survives until
    // the next after-frame call.
    _forceReleaseAtEndOfFrame = false;
    engine::log::info("Grabber " + object().name() + " Remove all interactions");
    ClickUpAll(_clickedListeners, nullptr);
    ClickUpAll(_grabbedListeners, nullptr);
}

}  // namespace Tessorin
