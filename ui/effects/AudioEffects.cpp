/*
 * Plays control sounds at the control's position: the hover tap is driven by state changes, the
 * click tap by the events of a button or toggle on the same object.
 */
#include "ui/effects/AudioEffects.h"

#include "core/facades/ISoundEffects.h"
#include "ui/VrButton.h"
#include "ui/VrToggle.h"

void AudioHoverEffect::OnStateChange(InteractableState state) {
    // Effect applies the current state at start, so a control that starts hovered sounds too.
    if (state != InteractableState::normalHover && state != InteractableState::clickedHover) return;
    if (ISoundEffects* sounds = ISoundEffects::Current()) sounds->PlayHoverTap(transform().position());
}

void AudioClickEffect::onStarted() {
    const engine::Subscriber me = engine::Subscriber::of(this);
    if (VrButton* button = getComponent<VrButton>()) connections() += button->OnClick.subscribe(me, [this] { PlayAudio(); });
    // Listens to OnToggleByuser, not OnToggle, so changes made by code stay silent.
    if (VrToggle* toggle = getComponent<VrToggle>())
        connections() += toggle->OnToggleByuser.subscribe(me, [this](bool) { PlayAudio(); });
}

void AudioClickEffect::PlayAudio() {
    if (ISoundEffects* sounds = ISoundEffects::Current()) sounds->PlayClickTap(transform().position());
}
