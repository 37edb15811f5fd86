// A DropOutQueue of floats with their mean (0 when empty).
#pragma once

#include "core/util/DropOutQueue.h"

class FloatQueue : public DropOutQueue<float> {
public:
    explicit FloatQueue(int max) : DropOutQueue<float>(max) {}

    float Average() const {
        if (Count() == 0) return 0.0f;
        float sum = 0.0f;
        for (float v : *this) sum += v;
        return sum / static_cast<float>(Count());
    }
};
