/*
 * Averages the queued rotations through their Euler angles, then rebuilds one rotation from the
 * mean.
 */
#include "core/util/QuaternionQueue.h"

#include "engine/math/Rotation.h"

namespace {

float normaliseDegrees(float a) {
    // The margins keep noise round zero together: -90 becomes 270, but -0.001 stays and 359.999
    // becomes about -0.001.
    if (a < -0.005729578f) a += 360.0f;
    if (a > 359.99426f) a -= 360.0f;
    return a;
}

}  // namespace

engine::Quaternion QuaternionQueue::Average() const {
    if (Count() == 0) return engine::kIdentity;
    engine::Vector3 sum{0.0f};
    for (const engine::Quaternion& q : *this) {
        const engine::Vector3 e = engine::eulerAngles(q);
        sum += engine::Vector3(normaliseDegrees(e.x), normaliseDegrees(e.y), normaliseDegrees(e.z));
    }
    return engine::euler(sum / static_cast<float>(Count()));
}
