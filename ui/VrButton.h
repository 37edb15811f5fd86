// The push button of the menus: hover gives a soft haptic tap and the hover state, click
// down (once until the next click up) the clicked state and OnClick, click up the hover
// or normal state, as the listener is still hovered or not, and OnClickUp. An inactive
// button ignores all of it.
#pragma once

#include "engine/core/Event.h"
#include "interaction/Interactable.h"

class VrButton : public Tessorin::Interactable {
public:
    engine::Event<> OnClick, OnClickUp;

protected:
    void onStarted() override;
    void onDisabled() override { interactableState(InteractableState::normal); }

private:
    void HoverOn(const Tessorin::InteractionData& data);
    void HoverOff();
    void ClickDown();
    void ClickUp();
};
