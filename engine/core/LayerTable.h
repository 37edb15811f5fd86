// The 32 object layers and their names. A world owns one table; physics masks and camera
// culling use the bit of a layer (1 << layer). Unnamed layers read as "".
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
public:
    static constexpr int Count = 32;

    // Starts with the engine's built-in layers and the game's named layers.
    LayerTable();

    const std::string& name(int layer) const;  // "" when out of range or unnamed
    void setName(int layer, std::string name);  // ignored (and logged) out of range
    int layer(std::string_view name) const;     // -1 when no layer has that name
    // Bits of the named layers; unknown names add nothing.
    std::uint32_t mask(std::initializer_list<std::string_view> names) const;

    static bool valid(int layer) { return layer >= 0 && layer < Count; }

private:
    std::array<std::string, Count> _names;
};

}  // namespace engine
