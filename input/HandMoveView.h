// The arrows shown while the player moves the play area with both hands.
// HandMoveView: its arrow shows while the hands are in the move pose (and hand tracking is
// on as the pose begins), between the two middle knuckles, pointing away from the head.
// HandMoveArrowPositioner: an arrow its owner shows and hides, kept between the two
// middle fingertips with its up axis toward the head. Both stay put while either hand
// has no such bone.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Player;

class HandMoveView : public StateBehaviour {
public:
    engine::Ref<engine::SceneObject> moveArrow;  // scene setting
    engine::Ref<Player> player;                  // scene setting: its head

    void ShowArrow(bool show);

protected:
    void ForceSetup() override;
    void onFrame() override;
};

class HandMoveArrowPositioner : public StateBehaviour {
public:
    void SetVisibility(bool visible) { object().setActive(visible); }

protected:
    void ForceSetup() override { object().setActive(false); }
    void onFrame() override;
};
