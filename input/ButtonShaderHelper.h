// Tells the button material where a tracked index fingertip points at the menu's buttons:
// each frame it casts from just behind the fingertip along the menu's facing and sets the
// global shader values "_leftHitPos"/"_rightHitPos" and "_leftDistance"/"_rightDistance".
#pragma once

#include "core/types/Hand.h"
#include "core/framework/StateBehaviour.h"

class ButtonShaderHelper : public StateBehaviour {
public:
    Hand hand = Hand::left;

protected:
    void onFrame() override;
};
