/*
 * Stores and looks up shader values in four separate lists, one per value type, each scanned from
 * the front by name. Setting replaces a known name or appends a new one, so a name occurs at most
 * once in a list, though it may occur in several lists. Merging two sets goes through the same
 * setters.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

namespace {

template <class T, class V>
void put(std::vector<ShaderProperties::Entry<T>>& list, std::string_view name, V&& value) {
    for (auto& e : list)
        if (e.name == name) {
            // Only the value changes; the entry keeps its place and its name string.
            e.value = std::forward<V>(value);
            return;
        }
    list.push_back({std::string(name), T(std::forward<V>(value))});
}

// The value is returned as a copy, so it stays good when the set changes later.
template <class T>
std::optional<T> get(const std::vector<ShaderProperties::Entry<T>>& list, std::string_view name) {
    for (const auto& e : list)
        if (e.name == name) return e.value;
    return std::nullopt;
}

}  // namespace

void ShaderProperties::setColor(std::string_view name, const Color& value) { put(_colors, name, value); }
void ShaderProperties::setFloat(std::string_view name, float value) { put(_floats, name, value); }
void ShaderProperties::setVector(std::string_view name, const Vector4& value) { put(_vectors, name, value); }
void ShaderProperties::setTexture(std::string_view name, std::string_view texture) {
    for (auto& e : _textures)
        if (e.name == name) {
            // assign reuses the string's buffer when the new texture name fits.
            e.value.assign(texture);
            return;
        }
    _textures.push_back({std::string(name), std::string(texture)});
}

std::optional<Color> ShaderProperties::findColor(std::string_view name) const { return get(_colors, name); }
std::optional<float> ShaderProperties::findFloat(std::string_view name) const { return get(_floats, name); }
std::optional<Vector4> ShaderProperties::findVector(std::string_view name) const { return get(_vectors, name); }
std::optional<std::string> ShaderProperties::findTexture(std::string_view name) const { return get(_textures, name); }

void ShaderProperties::clear() {
    _colors.clear();
    _floats.clear();
    _vectors.clear();
    _textures.clear();
}

// Names found only here keep their values: floats {a 1, b 2} overlaid with {b 5, c 3} become {a 1,
// b 5, c 3}.
void ShaderProperties::overlay(const ShaderProperties& other) {
    for (const auto& e : other._colors) setColor(e.name, e.value);
    for (const auto& e : other._floats) setFloat(e.name, e.value);
    for (const auto& e : other._vectors) setVector(e.name, e.value);
    for (const auto& e : other._textures) setTexture(e.name, e.value);
}

}  // namespace engine
