// How a grabbed object is held: the listener's click down grabs, its click up releases,
// and OnGrab and OnRelease tell the piece view. A second hand's grab takes the object over
// without a release; releases are refused while the game has no focus, and a held object
// is let go when focus returns and when hand tracking turns on or off. How the held object
// follows the hand (DoGrab, DoRelease, the physics step) is the business of the variants.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "interaction/InteractionData.h"

namespace Tessorin {
class InteractionListener;
}

class GrabAction : public StateBehaviour {
public:
    engine::Event<const Tessorin::InteractionData&> OnGrab;
    engine::Event<const Tessorin::InteractionData&> OnRelease;

    // Scene value: the object's listener, whose click down grabs and click up releases.
    engine::Ref<Tessorin::InteractionListener> _cursorInteractions;

    void Grab(const Tessorin::InteractionData& data);
    // Ignored unless data's grabber holds the object and the game has focus.
    void Release(const Tessorin::InteractionData& data, bool fireEvent);
    // Releases with the last grab's record when the object is held.
    void ForceRelease(bool fireEvent);
    bool IsGrabbed() const { return _grabbed; }
    void FireOnGrab(const Tessorin::InteractionData& data) { OnGrab.fire(data); }
    void FireOnRelease(const Tessorin::InteractionData& data) { OnRelease.fire(data); }
    void ReleaseOnFocusGained(bool focus);
    void ReleaseOnHandTrackingChanged(bool active);

protected:
    virtual void DoGrab(const Tessorin::InteractionData& data) = 0;
    virtual void DoRelease(const Tessorin::InteractionData& data) = 0;
    void onCreated() override;
    void onStarted() override;
    void onDisabled() override;
    void onDestroyed() override { onDisabled(); }

    static bool HandTrackingActive();
    // The last grab's record, naming the holding grabber and controller; null before one.
    const Tessorin::InteractionData* LastInteractionData() const { return _hasLastData ? &_lastInteractionData : nullptr; }

private:
    bool HasFocus();

    Tessorin::InteractionData _lastInteractionData;
    bool _hasLastData = false;
    bool _grabbed = false;
};
