// A plain hover-and-click target: hover on and off move it between the normal and hover
// states, click down fires OnClick. It looks at neither `active` nor click up.
#pragma once

#include "engine/core/Event.h"
#include "interaction/Interactable.h"

class VrInteractable : public Tessorin::Interactable {
public:
    engine::Event<> OnHoverOn, OnHoverOff, OnClick;

protected:
    void onCreated() override;

private:
    bool _hovered = false;
};
