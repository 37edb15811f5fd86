/*
 * Measures a finger's curl as the sum, in degrees, of the bends between successive bones.
 * GetFingerCurl collects the finger's bones from root to tip, and GetCumulativeAngle adds up the
 * angles between them. A straight finger gives 0, as does a skeleton with too few bones.
 */
#include "input/HandDataProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace {

// Each chain must have exactly five entries: ChainOf returns a bare pointer, and GetFingerCurl
// reads five from it.
constexpr BoneId kThumbChain[] = {BoneId::Hand_Thumb0, BoneId::Hand_Thumb1, BoneId::Hand_Thumb2, BoneId::Hand_Thumb3,
                                  BoneId::Hand_Thumb_Tip};
constexpr BoneId kIndexChain[] = {BoneId::Hand_Start, BoneId::Hand_Index1, BoneId::Hand_Index2, BoneId::Hand_Index3,
                                  BoneId::Hand_Index_Tip};
constexpr BoneId kMiddleChain[] = {BoneId::Hand_Start, BoneId::Hand_Middle1, BoneId::Hand_Middle2,
                                   BoneId::Hand_Middle3, BoneId::Hand_Middle_Tip};
constexpr BoneId kRingChain[] = {BoneId::Hand_Start, BoneId::Hand_Ring1, BoneId::Hand_Ring2, BoneId::Hand_Ring3,
                                 BoneId::Hand_Ring_Tip};
// The pinky's chain skips its last joint, as the tracked skeleton's pinky bends there least.
constexpr BoneId kPinkyChain[] = {BoneId::Hand_Start, BoneId::Hand_Pinky0, BoneId::Hand_Pinky1, BoneId::Hand_Pinky2,
                                  BoneId::Hand_Pinky_Tip};

const BoneId* ChainOf(Finger finger) {
    switch (finger) {
        case Finger::thumb: return kThumbChain;
        case Finger::middle: return kMiddleChain;
        case Finger::ring: return kRingChain;
        case Finger::pinky: return kPinkyChain;
        default: return kIndexChain;
    }
}

}  // namespace

float HandDataProvider::GetFingerCurl(Hand hand, Finger finger) const {
    const BoneId* chain = ChainOf(finger);
    std::array<const engine::Transform*, 5> points{};
    // A skeleton missing a bone of the chain is measured only up to that bone, so the
    // answer never bends across a gap.
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        engine::Transform* bone = nullptr;
        // If the third bone is missing, only two remain, which form no angle, and the curl is 0.
        if (!TryGetBone(hand, chain[i], bone)) break;
        points[count++] = bone;
    }
    if (count == 0) return 0.0f;
    return GetCumulativeAngle(points.data(), count);
}

float HandDataProvider::GetCumulativeAngle(const engine::Transform* const* points, int count) const {
    if (count < 3 || !BonesInitialized() || !points[0]) return 0.0f;
    float sum = 0.0f;
    // Five bones make four segments and three angles: bends of 30, 40 and 20 degrees give 90. The
    // angles carry no sign, so a backward bend adds to the sum too.
    for (int i = 0; i + 2 < count; ++i) {
        if (!points[i + 1] || !points[i + 2]) break;
        const engine::Vector3 a = points[i + 1]->position() - points[i]->position();
        const engine::Vector3 b = points[i + 2]->position() - points[i + 1]->position();
        const float lengths = glm::dot(a, a) * glm::dot(b, b);
        // Bones that coincide give a segment without direction; skipping it avoids a division by
        // zero.
        if (lengths < 1e-15f) continue;
        // Rounding can push the cosine of a straight joint just past 1, where acos returns NaN,
        // hence the clamp.
        const float c = std::clamp(glm::dot(a, b) / std::sqrt(lengths), -1.0f, 1.0f);
        sum += std::acos(c) * 57.29578f;
    }
    return sum;
}
