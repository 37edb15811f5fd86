// Which of the 32 layers collide with which: a symmetric 32x32 bit table, every pair on
// by default. Contacts between colliders on layers that do not collide are never made;
// queries are filtered by their own masks, not by this table. Reading a pair is one
// shift and one mask.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { _rows.fill(~0u); }

    // Out-of-range layers are ignored (and never collide).
    void setCollision(int a, int b, bool collide) {
        if (!valid(a) || !valid(b)) return;
        if (collide) {
            _rows[a] |= bit(b);
            _rows[b] |= bit(a);
        } else {
            _rows[a] &= ~bit(b);
            _rows[b] &= ~bit(a);
        }
    }
    bool collides(int a, int b) const { return valid(a) && valid(b) && (_rows[a] & bit(b)) != 0; }
    // The layers that collide with `layer`, as a mask.
    std::uint32_t mask(int layer) const { return valid(layer) ? _rows[layer] : 0u; }

private:
    static bool valid(int layer) { return layer >= 0 && layer < kLayers; }
    static std::uint32_t bit(int layer) { return 1u << layer; }
    std::array<std::uint32_t, kLayers> _rows;
};

}  // namespace engine
