// A button whose action needs a second, confirming choice: clicking it opens the confirm
// options (their height eases to `confirmHeight`) and makes the button inactive; as soon
// as a control other than the button is clicked (the choices are controls too), the
// options ease shut and the button is active again.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class VrButton;
namespace engine {
class RectTransform;
}

class ButtonConfirm : public engine::Behaviour {
public:
    engine::Ref<VrButton> target;
    engine::Ref<engine::RectTransform> confirmOptions;  // its height is the options' preferred height
    float confirmHeight = 100.f;

    void ShowConfirm();
    void HideConfirm();
    bool showing() const { return _showing; }

protected:
    void onStarted() override;
    void onFrame() override;
    void onDisabled() override;

private:
    engine::Routine SetConfirmHeight(float height, std::function<void()> callBack);
    void SetHeight(float h);
    float Height() const;
    void ShowOptions(bool shown);
    bool _showing = false;
};
