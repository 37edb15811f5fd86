/*
 * Opens and closes a button's confirm options by easing their height. A click on the target runs
 * ShowConfirm, which deactivates the target; onFrame then waits until the focus is on something
 * else and calls HideConfirm. Both start the same easing routine, and the options object is
 * switched off only once the closing ease has ended.
 */
#include "ui/ButtonConfirm.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"
#include "ui/VrButton.h"

void ButtonConfirm::onStarted() {
    if (target) connections() += target->OnClick.subscribe(engine::Subscriber::of(this), [this] { ShowConfirm(); });
}

float ButtonConfirm::Height() const { return confirmOptions ? confirmOptions->size().y : 0.f; }

void ButtonConfirm::SetHeight(float h) {
    if (confirmOptions) confirmOptions->setSize({confirmOptions->size().x, h});
}

void ButtonConfirm::ShowOptions(bool shown) {
    _showing = shown;
    if (confirmOptions && confirmOptions->object().activeSelf() != shown) confirmOptions->object().setActive(shown);
}

void ButtonConfirm::ShowConfirm() {
    if (target) {
        target->active = false;
        target->interactableState(InteractableState::normal);
    }
    // A closing ease still running would fight over the height and then hide the options just
    // opened.
    stopAllRoutines();
    ShowOptions(true);
    startRoutine(SetConfirmHeight(confirmHeight, nullptr));
}

void ButtonConfirm::HideConfirm() {
    if (target) target->active = true;
    stopAllRoutines();
    startRoutine(SetConfirmHeight(0.1f, [this] { ShowOptions(false); }));
}

void ButtonConfirm::onFrame() {
    // Once hiding, the button is active again: the closing ease runs on undisturbed.
    if (_showing && target && !target->active && Tessorin::Interactable::focusedInteractable() != target.get())
        HideConfirm();
}

engine::Routine ButtonConfirm::SetConfirmHeight(float height, std::function<void()> callBack) {
    while (std::abs(Height() - height) > 0.5f) {
        // Covers a share of the remaining gap each frame: at 0.02 s it is a fifth, so 0 to 100
        // goes 20, 36, 48.8. The clamp prevents overshoot on long frames.
        SetHeight(Height() + (height - Height()) * engine::clamp01(world().clock().deltaTime() * 10.f));
        co_await engine::next_frame();
    }
    SetHeight(height);
    if (callBack) callBack();
}

void ButtonConfirm::onDisabled() {
    stopAllRoutines();
    SetHeight(0.f);
    ShowOptions(false);
    if (target) target->active = true;
}
