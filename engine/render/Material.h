// A material: a shader name and named properties (colours, floats, vectors, texture
// names) that read back what was set. Materials are shared through shared_ptr: a
// renderer's shared material is the same object everywhere it is used; copying one
// (Material::instantiate) gives an independent per-renderer instance.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine {

class Material {
public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    std::string name;
    std::string shader;

    explicit Material(std::string shaderName = "Standard", std::string materialName = "")
        : name(std::move(materialName)), shader(std::move(shaderName)) {}

    // A new material with the same shader and values, named "<name> (Instance)".
    static std::shared_ptr<Material> instantiate(const Material& source);

    void setColor(std::string_view property, const Color& c) { _properties.setColor(property, c); }
    void setFloat(std::string_view property, float v) { _properties.setFloat(property, v); }
    void setInt(std::string_view property, int v) { _properties.setInt(property, v); }
    void setVector(std::string_view property, const Vector4& v) { _properties.setVector(property, v); }
    void setTexture(std::string_view property, std::string_view texture) { _properties.setTexture(property, texture); }

    // Unset properties read as the shader default: black (0,0,0,0), 0, zero vector, no texture.
    Color getColor(std::string_view property) const { return _properties.findColor(property).value_or(Color{0, 0, 0, 0}); }
    float getFloat(std::string_view property) const { return _properties.findFloat(property).value_or(0.f); }
    int getInt(std::string_view property) const { return static_cast<int>(getFloat(property)); }
    Vector4 getVector(std::string_view property) const { return _properties.findVector(property).value_or(Vector4(0.f)); }
    std::string getTexture(std::string_view property) const { return _properties.findTexture(property).value_or(""); }
    bool hasProperty(std::string_view property) const { return _properties.has(property); }

    // The main colour "_Color" (white until set).
    Color color() const { return _properties.findColor(kMainColor).value_or(Colors::white); }
    void setColor(const Color& c) { setColor(kMainColor, c); }

    const ShaderProperties& properties() const { return _properties; }

private:
    ShaderProperties _properties;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
