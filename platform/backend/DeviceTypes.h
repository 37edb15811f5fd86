// Small value types every headset back end and surface shares: sides, poses, headset
// type codes, fingers, confidences, foveation levels. Plain data; no behaviour.
#pragma once

#include "engine/math/Types.h"

namespace platform {

// Which physical hand a controller, tracked hand or skeleton belongs to.
enum class Side { Left = 0, Right = 1 };

// A position and rotation in the headset's tracking space.
struct Pose {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The system headset type codes the headset reports. Any other value may be reported too.
enum class HeadsetType : int {
    None = 0,
    Quest = 8,
    Quest2 = 9,
    QuestPro = 10,
    Quest3 = 11,
    RiftDk1 = 4096,
    RiftDk2 = 4097,
    RiftCv1 = 4098,
    RiftCb = 4099,
    RiftS = 4100,
    LinkQuest = 4101,
    LinkQuest2 = 4102,
    LinkQuestPro = 4103,
    LinkQuest3 = 4104,
};

// Fixed foveated rendering levels.
enum class FoveationLevel : int { Off = 0, Low = 1, Medium = 2, High = 3 };

// Fingers of a tracked hand, in the SDK's order.
enum class HandFinger : int { Thumb = 0, Index = 1, Middle = 2, Ring = 3, Pinky = 4 };
constexpr int FingerCount = 5;

// How much the headset trusts a hand or finger. Other values may be reported; readers
// treat them as untrusted.
enum class TrackingConfidence : int { Low = 0, High = 1 };

}  // namespace platform
