/*
 * Keeps layer names in an array indexed by layer number and finds a number by scanning that array.
 * Slots the constructor leaves out hold an empty string.
 */
#include "engine/core/LayerTable.h"

#include "engine/core/Log.h"

namespace engine {

LayerTable::LayerTable() {
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
    // The game's own layers; a scene may rename any of them.
    _names[8] = "Piece";
    _names[9] = "UIFingerCollider";
    _names[10] = "ButtonBounds";
    _names[11] = "Floor";
    _names[12] = "Head";
    _names[13] = "Pincer";
    _names[14] = "HandMesh";
}

const std::string& LayerTable::name(int layer) const {
    // Static, so the reference returned for an out of range layer stays valid after the call.
    static const std::string none;
    return valid(layer) ? _names[static_cast<std::size_t>(layer)] : none;
}

void LayerTable::setName(int layer, std::string name) {
    if (!valid(layer)) {
        log::error("[LayerTable] layer " + std::to_string(layer) + " is out of range 0-31");
        return;
    }
    _names[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerTable::layer(std::string_view name) const {
    // Without this an empty name would match the first unnamed slot, which is 3 in the starting
    // table.
    if (name.empty()) return -1;
    // When two layers share a name, the lowest number wins.
    for (int i = 0; i < Count; ++i)
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::uint32_t LayerTable::mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t bits = 0;
    // With the starting names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
    for (std::string_view n : names)
        if (int l = layer(n); l >= 0) bits |= 1u << l;
    return bits;
}

}  // namespace engine
