/*
 * Handles clicks on toggles and keeps grouped toggles exclusive. A click runs Toggle, which flips
 * a lone toggle itself but hands a grouped one to SetActiveToggle, and then fires OnToggleByuser,
 * which the group relays as OnSelectedChanged. The shown state is not touched on the way; onFrame
 * derives it from isOn and hover.
 */
#include "ui/VrToggle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "input/Haptics.h"
#include "ui/VrToggleGroup.h"

void VrToggle::onStarted() {
    // Joins before the listener check, so a toggle that cannot be clicked is still a member that
    // code can select.
    if (toggleGroup) toggleGroup->AddToggle(this);
    if (!cursorInteractions) return;
    const engine::Subscriber me = engine::Subscriber::of(this);
    Tessorin::InteractionListener& l = *cursorInteractions;
    connections() += l.OnHoverOn.subscribe(me, [this](const Tessorin::InteractionData& d) { HoverOn(d); });
    connections() += l.OnHoverOff.subscribe(me, [this](const Tessorin::InteractionData&) { HoverOff(); });
    auto& click = _interactionOnClickUp ? l.OnClickUp : l.OnClickDown;
    connections() += click.subscribe(me, [this](const Tessorin::InteractionData&) { Click(); });
}

void VrToggle::HoverOn(const Tessorin::InteractionData& data) {
    if (_hovered || (!active && !_allowHoverWhileInactive)) return;
    Haptics::SoftTap(data.hand);
    _hovered = true;
    OnHoverOn.fire();
}

void VrToggle::HoverOff() {
    if (!_hovered) return;
    _hovered = false;
    OnHoverOff.fire();
}

void VrToggle::Click() {
    if (!active) return;
    Toggle();
    // Fires after Toggle, so isOn is final. It fires even when nothing changed, as when the member
    // already on is clicked in a group without allowSwitchOff.
    OnToggleByuser.fire(isOn);
}

void VrToggle::Toggle() {
    if (VrToggleGroup* group = toggleGroup.get()) {
        if (group->allowSwitchOff && isOn) {
            isOn = false;
            OnToggle.fire(false);
        } else {
            group->SetActiveToggle(this);
        }
        return;
    }
    isOn = !isOn;
    OnToggle.fire(isOn);
}

// Changes this toggle alone; other members of its group stay as they are unless SetActiveToggle is
// used.
void VrToggle::Set(bool on, bool fireEvent) {
    isOn = on;
    if (fireEvent) OnToggle.fire(on);
}

void VrToggle::onFrame() {
    using S = InteractableState;
    // Hover shows only while the toggle is active, even if _allowHoverWhileInactive let _hovered
    // be set.
    if (isOn) interactableState(_hovered && active ? S::clickedHover : S::clicked);
    else interactableState(_hovered && active ? S::normalHover : S::normal);
}

void VrToggleGroup::AddToggle(VrToggle* toggle) {
    if (!toggle) return;
    // A toggle may arrive twice, from the child search and from its own onStarted. A second entry
    // would subscribe again and fire OnSelectedChanged twice per click.
    for (const auto& t : _toggles)
        if (t.get() == toggle) return;
    _toggles.emplace_back(toggle);
    connections() += toggle->OnToggleByuser.subscribe(engine::Subscriber::of(this),
                                                      [this, toggle](bool) { OnSelectedChanged.fire(toggle); });
}

// The new member goes on before the others go off, so during its OnToggle two may be on. The
// others get OnToggle(false) even if already off. Null turns every member off.
void VrToggleGroup::SetActiveToggle(VrToggle* toggle) {
    _activeToggle = toggle;
    if (toggle && !toggle->isOn) toggle->Set(true);
    for (const auto& t : _toggles)
        if (t && t.get() != toggle) t->Set(false);
}

void VrToggleGroup::SetActiveToggle(int index) {
    // Covers a call made before the children were collected. Indices follow the order of joining.
    if (_toggles.empty() && populateFromChildren) GetTogglesInChildren();
    if (index < 0 || index >= static_cast<int>(_toggles.size())) {
        engine::log::info("[VrToggleGroup] tried to set a toggle by index " + std::to_string(index) + " on group " +
                          object().name() + ", but there was no toggle with this index");
        return;
    }
    SetActiveToggle(_toggles[static_cast<std::size_t>(index)].get());
}

// The first member with the name wins; unlike the index form, it does not collect children first.
void VrToggleGroup::SetActiveToggle(std::string_view toggleName) {
    for (const auto& t : _toggles)
        if (t && t->object().name() == toggleName) {
            SetActiveToggle(t.get());
            return;
        }
    engine::log::info("[VrToggleGroup] could not set toggle by name " + std::string(toggleName));
}

void VrToggleGroup::Refresh() {
    for (const auto& t : _toggles)
        if (t && (allowSwitchOff || t.get() != _activeToggle.get())) t->Set(false);
}

bool VrToggleGroup::HasSelection() const { return GetSelected() != nullptr; }

VrToggle* VrToggleGroup::GetSelected() const {
    for (const auto& t : _toggles)
        if (t && t->isOn) return t.get();
    return nullptr;
}

void VrToggleGroup::GetTogglesInChildren() {
    for (VrToggle* t : object().getComponentsInChildren<VrToggle>()) AddToggle(t);
}
