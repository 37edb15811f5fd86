// Named shader values (colours, floats, vectors, texture names) as materials, property
// blocks and the global table hold them. A flat list searched by name: setting a known
// name allocates nothing, so per-frame updates stay allocation-free.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class ShaderProperties {
public:
    void setColor(std::string_view name, const Color& value);
    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setVector(std::string_view name, const Vector4& value);
    void setTexture(std::string_view name, std::string_view texture);

    std::optional<Color> findColor(std::string_view name) const;
    std::optional<float> findFloat(std::string_view name) const;
    std::optional<Vector4> findVector(std::string_view name) const;
    std::optional<std::string> findTexture(std::string_view name) const;

    bool hasColor(std::string_view name) const { return findColor(name).has_value(); }
    bool hasFloat(std::string_view name) const { return findFloat(name).has_value(); }
    bool hasVector(std::string_view name) const { return findVector(name).has_value(); }
    bool hasTexture(std::string_view name) const { return findTexture(name).has_value(); }
    bool has(std::string_view name) const {
        return hasColor(name) || hasFloat(name) || hasVector(name) || hasTexture(name);
    }

    bool empty() const { return _colors.empty() && _floats.empty() && _vectors.empty() && _textures.empty(); }
    void clear();
    // Every value of `other` set here too (other's win).
    void overlay(const ShaderProperties& other);

    template <class T>
    struct Entry {
        std::string name;
        T value;
    };
    const std::vector<Entry<Color>>& colors() const { return _colors; }
    const std::vector<Entry<float>>& floats() const { return _floats; }
    const std::vector<Entry<Vector4>>& vectors() const { return _vectors; }
    const std::vector<Entry<std::string>>& textures() const { return _textures; }

private:
    std::vector<Entry<Color>> _colors;
    std::vector<Entry<float>> _floats;
    std::vector<Entry<Vector4>> _vectors;
    std::vector<Entry<std::string>> _textures;
};

}  // namespace engine
