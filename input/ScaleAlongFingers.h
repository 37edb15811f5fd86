// A marker spanning the thumb and index tips of a hand: its up axis points from the index
// tip to the thumb tip and it grows with their distance, less a padding, up to a cap.
#pragma once

#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ScaleAlongFingers : public engine::Behaviour {
public:
    float maxScale = 0.02f;
    float fingerDistPadding = 0.01f;
    Hand hand = Hand::left;

protected:
    void onFrame() override;

private:
    engine::Ref<engine::Transform> _thumbTip, _indexTip;
};

