// The GLSL programs of the GL back end, one per shader name the game's materials use:
// "Standard" (lit vertex colour times "_Color", "_MainTex" tiled by "_Tiling", plus
// "_Emission": the pieces, their strobes and flashes write "_Color" and "_Emission"),
// "Unlit" (also "UnlitColor"), "Transparent" (unlit, blended), "Grid" (the outline's
// dots, edges and faces: unlit, blended, both sides), "Hand" ("_HandColor", "_Alpha",
// "_FresnelPower": a rim-lit translucent hand) and "Button" (lit, glowing where the
// fingertips' global "_leftHitPos"/"_rightHitPos" come close) and "Text" (unlit, blended:
// vertex colour times "_Color" times the glyph atlas page). Material properties reach
// the uniforms of the same name; what a draw does not set takes the program's default.
#pragma once

#include <string>
#include <string_view>

namespace engine::GlShaders {

enum class Blend { Opaque, Alpha };

struct Source {
    std::string_view name;
    std::string_view fragment;  // the body after the shared prelude
    Blend blend = Blend::Opaque;
    bool twoSided = false;
};

// The source of a shader name; unknown names give null.
const Source* find(std::string_view shaderName);
// The shared vertex shader and the prelude every fragment shader starts with.
std::string_view vertexSource();
std::string_view fragmentPrelude();

}  // namespace engine::GlShaders
