// Keeps a transform turning, each frame, the way its state names: towards the player's
// head (also only about its x axis), back to its rest rotation, or to rest tipped up, with
// an angle-correction transform eased to 0 or -90 degrees about x.
#pragma once

#include "ui/effects/Effect.h"

enum class FollowTarget { player = 0, playerX = 1, zero = 2, up = 3 };

class FollowEffect : public EffectValues<FollowTarget> {
public:
    engine::Ref<engine::Transform> lookTransform, angleCorrection;
    FollowTarget _target = FollowTarget::player;

    void OnStateChange(InteractableState state) override {
        if (const FollowTarget* t = ValueOf(state)) _target = *t;
    }
    void SetTarget(FollowTarget target) { _target = target; }
    // Turns towards the rotation looking along `forward`; once within 5 degrees, sets the
    // forward and then the right direction outright.
    void LookRotateReference(engine::Vector3 forward, engine::Vector3 right);

protected:
    void onFrame() override;

private:
    // True once the rotation is within 5 degrees of `wanted` (and then set to it).
    bool TurnTowards(const engine::Quaternion& wanted, bool local);
    void CorrectTo(float x);
};
