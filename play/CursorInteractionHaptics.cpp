/*
 * Sends a soft tap to the hand named in each OnHoverOn event from the listener; without a listener
 * nothing is subscribed and no tap comes.
 */
#include "play/CursorInteractionHaptics.h"

#include "input/Haptics.h"
#include "interaction/CursorInteractions.h"

void CursorInteractionHaptics::onStarted() {
    if (Tessorin::CursorInteractions* listener = _cursorInteractions.get())
        connections() += listener->OnHoverOn.subscribe([this](const Tessorin::InteractionData& d) { HoverHaptics(d); });
}

void CursorInteractionHaptics::HoverHaptics(const Tessorin::InteractionData& data) { Haptics::SoftTap(data.hand); }
