// Per-renderer overrides of material values, applied on top of the renderer's materials
// without copying them (many pieces share one material, each with its own "_Color").
// A renderer keeps a copy of the block it is given.
#pragma once

#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void setColor(std::string_view property, const Color& c) { _properties.setColor(property, c); }
    void setFloat(std::string_view property, float v) { _properties.setFloat(property, v); }
    void setInt(std::string_view property, int v) { _properties.setInt(property, v); }
    void setVector(std::string_view property, const Vector4& v) { _properties.setVector(property, v); }
    void setTexture(std::string_view property, std::string_view texture) { _properties.setTexture(property, texture); }

    Color getColor(std::string_view property) const { return _properties.findColor(property).value_or(Color{0, 0, 0, 0}); }
    float getFloat(std::string_view property) const { return _properties.findFloat(property).value_or(0.f); }
    Vector4 getVector(std::string_view property) const { return _properties.findVector(property).value_or(Vector4(0.f)); }
    std::string getTexture(std::string_view property) const { return _properties.findTexture(property).value_or(""); }
    bool hasProperty(std::string_view property) const { return _properties.has(property); }

    bool isEmpty() const { return _properties.empty(); }
    void clear() { _properties.clear(); }
    const ShaderProperties& properties() const { return _properties; }

private:
    ShaderProperties _properties;
};

}  // namespace engine
