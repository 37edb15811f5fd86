// Global shader values: one table every shader reads (fingertip hit points, hand
// positions), set by game code each frame. The table lives in the current world's
// context, so a new world starts with none.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine {

class Shader {
public:
    static void setGlobalFloat(std::string_view name, float value) { globals().setFloat(name, value); }
    static void setGlobalInt(std::string_view name, int value) { globals().setInt(name, value); }
    static void setGlobalVector(std::string_view name, const Vector4& value) { globals().setVector(name, value); }
    static void setGlobalColor(std::string_view name, const Color& value) { globals().setColor(name, value); }
    static void setGlobalTexture(std::string_view name, std::string_view texture) { globals().setTexture(name, texture); }

    static float getGlobalFloat(std::string_view name) { return globals().findFloat(name).value_or(0.f); }
    static Vector4 getGlobalVector(std::string_view name) { return globals().findVector(name).value_or(Vector4(0.f)); }
    static Color getGlobalColor(std::string_view name) { return globals().findColor(name).value_or(Color{0, 0, 0, 0}); }
    static std::string getGlobalTexture(std::string_view name) { return globals().findTexture(name).value_or(""); }

    static const ShaderProperties& globalValues() { return globals(); }
    static void clearGlobals() { globals().clear(); }

private:
    static ShaderProperties& globals();
};

}  // namespace engine
