// A motion controller's grabber: the trigger or the grip going down clicks down a touched
// listener, letting go of that button clicks it up. One press clicks one listener: its
// click down makes the hand hold the piece, which stops the rest. A forced release or a
// hand-over clicks everything up after the frame.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "play/Grabber.h"

namespace Tessorin {

class InputGrabber : public Grabber {
public:
    InputGrabber();

    void ReleaseOntoOtherGrabber() override { _forceReleaseAtEndOfFrame = true; }
    void ForceRelease() override { _forceReleaseAtEndOfFrame = true; }
    // The controller touches something (the editor asks).
    bool IsHovering() const { return _interactedListenersCount > 0; }

protected:
    void CheckInteractions() override;
    void onAfterFrame() override;

private:
    void CheckInteractDown(InteractionListener& listener);
    void ClickUpAll(std::vector<engine::Ref<InteractionListener>>& listeners, const char* what);

    std::vector<engine::Ref<InteractionListener>> _clickedListeners;  // by the trigger
    std::vector<engine::Ref<InteractionListener>> _grabbedListeners;  // by the grip
    bool _forceReleaseAtEndOfFrame = false;
    int _interactedListenersCount = 0;
};

}  // namespace Tessorin
