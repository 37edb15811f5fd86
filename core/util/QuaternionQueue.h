// A DropOutQueue of rotations. Average() means the Euler angles arithmetically (so 359
// and 1 degrees average to 180): cheap and good enough for the small spreads of one
// gesture, not a true rotation mean.
#pragma once

#include "core/util/DropOutQueue.h"
#include "engine/math/Types.h"

class QuaternionQueue : public DropOutQueue<engine::Quaternion> {
public:
    explicit QuaternionQueue(int max) : DropOutQueue<engine::Quaternion>(max) {}

    // Identity when empty.
    engine::Quaternion Average() const;
};
