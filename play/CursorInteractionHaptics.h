// A light haptic tick on the hand that starts hovering its listener.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/InteractionData.h"

namespace Tessorin {
class CursorInteractions;
}

class CursorInteractionHaptics : public engine::Behaviour {
public:
    engine::Ref<Tessorin::CursorInteractions> _cursorInteractions;  // scene setting

    void HoverHaptics(const Tessorin::InteractionData& data);

protected:
    void onStarted() override;
};
