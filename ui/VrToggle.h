// The on/off control: a click (on click down, or click up when so set) toggles it and
// fires OnToggleByuser; every evented change fires OnToggle. In a group it joins the
// group when it starts and the group keeps one member on. Its shown state follows its
// value and hover each frame.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "interaction/Interactable.h"

class VrToggleGroup;

class VrToggle : public Tessorin::Interactable {
public:
    engine::Event<> OnHoverOn, OnHoverOff;
    engine::Event<bool> OnToggle;        // every evented change, by the user or by code
    engine::Event<bool> OnToggleByuser;  // after a user's click only
    bool isOn = false;
    engine::Ref<VrToggleGroup> toggleGroup;  // scene setting
    bool _allowHoverWhileInactive = false;
    bool _interactionOnClickUp = false;

    void Toggle();
    void Set(bool on) { Set(on, true); }
    void Set(bool on, bool fireEvent);
    void FireOnHoverOn() { OnHoverOn.fire(); }
    void FireOnHoverOff() { OnHoverOff.fire(); }
    void FireOnToggle() { OnToggle.fire(isOn); }
    void FireOnToggleByUser() { OnToggleByuser.fire(isOn); }
    bool hovered() const { return _hovered; }

protected:
    void onStarted() override;
    void onFrame() override;
    void onDisabled() override { _hovered = false; }

private:
    void HoverOn(const Tessorin::InteractionData& data);
    void HoverOff();
    void Click();
    bool _hovered = false;
};
