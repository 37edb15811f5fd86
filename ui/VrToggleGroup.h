// A radio group of toggles: setting one active turns it on and every other member off
// (each told through OnToggle); a user's click on a member fires OnSelectedChanged. With
// `allowSwitchOff` the active member may be clicked off, leaving none on.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/VrToggle.h"

class VrToggleGroup : public engine::Behaviour {
public:
    engine::Event<VrToggle*> OnSelectedChanged;
    bool allowSwitchOff = false;
    bool populateFromChildren = false;

    // Ignored for a member; else it joins at the end.
    void AddToggle(VrToggle* toggle);
    void SetActiveToggle(VrToggle* toggle);
    void SetActiveToggle(int index);
    void SetActiveToggle(std::string_view toggleName);
    // Every member but the active one (every one, with allowSwitchOff) off.
    void Refresh();
    bool HasSelection() const;
    VrToggle* GetSelected() const;
    // Collects the toggles on this object and its active descendants, in hierarchy order.
    void ForceCollectToggles() { GetTogglesInChildren(); }
    const std::vector<engine::Ref<VrToggle>>& toggles() const { return _toggles; }
    VrToggle* activeToggle() const { return _activeToggle.get(); }

protected:
    void onCreated() override {
        if (populateFromChildren) GetTogglesInChildren();
    }

private:
    void GetTogglesInChildren();
    std::vector<engine::Ref<VrToggle>> _toggles;
    engine::Ref<VrToggle> _activeToggle;
};
