// A DropOutQueue of vectors with their component-wise mean and mean step.
#pragma once

#include "core/util/DropOutQueue.h"
#include "engine/math/Types.h"

class VectorQueue : public DropOutQueue<engine::Vector3> {
public:
    explicit VectorQueue(int max) : DropOutQueue<engine::Vector3>(max) {}

    // Zero when empty.
    engine::Vector3 Average() const {
        if (Count() == 0) return engine::Vector3{0.0f};
        engine::Vector3 sum{0.0f};
        for (const engine::Vector3& v : *this) sum += v;
        return sum / static_cast<float>(Count());
    }

    // Mean of (sample - previous sample), oldest first; zero with fewer than two samples.
    engine::Vector3 AverageMovement() const {
        if (Count() < 2) return engine::Vector3{0.0f};
        engine::Vector3 sum{0.0f};
        for (int i = 1; i < Count(); ++i) sum += (*this)[i] - (*this)[i - 1];
        return sum / static_cast<float>(Count() - 1);
    }
};
