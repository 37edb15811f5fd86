// The bones of one tracked hand as the game names them, and a fixed table from bone to
// its transform (the "bone map" of a hand): lookups and iteration allocate nothing.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

enum class BoneId : int {
    Invalid = 0,
    Hand_Start = 1,  // the wrist
    Hand_Thumb0, Hand_Thumb1, Hand_Thumb2, Hand_Thumb3,
    Hand_Index1, Hand_Index2, Hand_Index3,
    Hand_Middle1, Hand_Middle2, Hand_Middle3,
    Hand_Ring1, Hand_Ring2, Hand_Ring3,
    Hand_Pinky0, Hand_Pinky1, Hand_Pinky2, Hand_Pinky3,
    Hand_Thumb_Tip = 19,
    Hand_Index_Tip, Hand_Middle_Tip, Hand_Ring_Tip, Hand_Pinky_Tip,
    Count
};

// The bone a bone hangs from in the tracked skeleton (the wrist for every finger's first
// bone); Invalid for the wrist and for Invalid.
constexpr BoneId BoneParent(BoneId id) {
    switch (id) {
        case BoneId::Hand_Thumb0: case BoneId::Hand_Index1: case BoneId::Hand_Middle1: case BoneId::Hand_Ring1:
        case BoneId::Hand_Pinky0: return BoneId::Hand_Start;
        case BoneId::Hand_Thumb_Tip: return BoneId::Hand_Thumb3;
        case BoneId::Hand_Index_Tip: return BoneId::Hand_Index3;
        case BoneId::Hand_Middle_Tip: return BoneId::Hand_Middle3;
        case BoneId::Hand_Ring_Tip: return BoneId::Hand_Ring3;
        case BoneId::Hand_Pinky_Tip: return BoneId::Hand_Pinky3;
        case BoneId::Invalid: case BoneId::Hand_Start: case BoneId::Count: return BoneId::Invalid;
        default: return static_cast<BoneId>(static_cast<int>(id) - 1);  // the joint before, along the finger
    }
}

class BoneMap {
public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(BoneId::Count);

    // The bone's transform, or null when the map has none (or it was destroyed).
    engine::Transform* find(BoneId id) const {
        const auto i = static_cast<std::size_t>(id);
        return i < kSize ? _bones[i].get() : nullptr;
    }
    void put(BoneId id, engine::Transform& t) {
        const auto i = static_cast<std::size_t>(id);
        if (i == 0 || i >= kSize) return;
        if (!_bones[i]) ++_count;
        _bones[i] = &t;
    }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }

private:
    std::array<engine::Ref<engine::Transform>, kSize> _bones{};
    std::size_t _count = 0;
};
