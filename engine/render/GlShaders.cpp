/*
 * Holds the GLSL text of the programs and looks it up by shader name. find() gives a table row
 * with a fragment body and the blend and culling state it wants. That body is not complete: it
 * must follow fragmentPrelude(), which has the version line, inputs, shared uniforms and helper
 * functions, and be linked with vertexSource(). The varyings written by the vertex shader must
 * keep the names and types the prelude reads.
 */
#include "engine/render/GlShaders.h"

#include <array>

namespace engine::GlShaders {

namespace {

// When skinned, the weighted bone matrices replace uModel, so they must lead straight to world
// space, with weights summing to 1 and indices in 0..63. Normals use the inverse transpose to stay
// perpendicular under uneven scale. A line seen end on has almost no side vector and is left
// unwidened, since normalizing zero would give NaN. _Tiling scales by xy, then shifts by zw: uv
// 0.5 with scale 2 and offset 0.25 gives 1.25.
constexpr std::string_view kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform bool uSkinned;
uniform mat4 uBones[64];
uniform bool uCameraFacing;  // a line: aNormal is its direction, aUv.x the signed half width
uniform vec3 uCameraPosition;
uniform vec4 _Tiling = vec4(1.0, 1.0, 0.0, 0.0);
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vDepth;
void main() {
    mat4 m = uModel;
    if (uSkinned)
        m = aWeights.x * uBones[int(aBones.x)] + aWeights.y * uBones[int(aBones.y)] +
            aWeights.z * uBones[int(aBones.z)] + aWeights.w * uBones[int(aBones.w)];
    vec4 world = m * vec4(aPosition, 1.0);
    vNormal = transpose(inverse(mat3(m))) * aNormal;
    if (uCameraFacing) {
        vec3 toCamera = normalize(uCameraPosition - world.xyz);
        vec3 side = cross(toCamera, normalize(mat3(m) * aNormal));
        if (dot(side, side) > 1e-12) world.xyz += normalize(side) * aUv.x;
        vNormal = toCamera;
    }
    vWorld = world.xyz;
    vColor = aColor;
    vUv = aUv * _Tiling.xy + _Tiling.zw;
    vec4 eye = uView * world;
    vDepth = -eye.z;
    gl_Position = uProjection * eye;
}
)";

// The version line must stay first, so bodies are appended after this text. uLightCount may not
// exceed 4, the size of the light arrays. Light directions point the way the light travels, hence
// the minus sign, and back faces flip their normal to be lit from their own side. Linear fog from
// 10 to 50 at depth 20 gives (50 - 20) / 40 = 0.75, so three quarters of the surface colour
// remains.
constexpr std::string_view kPrelude = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vDepth;
out vec4 fragColor;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbient;
uniform int uFogMode;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFog;     // density, start, end
uniform sampler2D _MainTex;
uniform bool uHasMainTex;
// Ambient plus every directional light on this side; a mesh without normals is unlit.
vec3 lighting(vec3 n) {
    if (dot(n, n) < 1e-8) return vec3(1.0);
    n = normalize(n);
    if (!gl_FrontFacing) n = -n;
    vec3 sum = uAmbient;
    for (int i = 0; i < uLightCount; ++i) sum += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    return sum;
}
vec3 fog(vec3 c) {
    if (uFogMode == 0) return c;
    float f;
    if (uFogMode == 1) f = clamp((uFog.z - vDepth) / max(uFog.z - uFog.y, 1e-5), 0.0, 1.0);
    else if (uFogMode == 2) f = exp(-uFog.x * vDepth);
    else f = exp(-(uFog.x * vDepth) * (uFog.x * vDepth));
    return mix(uFogColor, c, f);
}
vec4 mainTexture() { return uHasMainTex ? texture(_MainTex, vUv) : vec4(1.0); }
)";

// Emission is added after lighting, so it shows in the dark, but before fog, so it still fades
// with distance.
constexpr std::string_view kStandard = R"(
uniform vec4 _Color = vec4(1.0);
uniform vec4 _Emission = vec4(0.0);
void main() {
    vec4 base = vColor * _Color * mainTexture();
    fragColor = vec4(fog(base.rgb * lighting(vNormal) + _Emission.rgb), base.a);
}
)";

constexpr std::string_view kUnlit = R"(
uniform vec4 _Color = vec4(1.0);
void main() {
    vec4 base = vColor * _Color * mainTexture();
    fragColor = vec4(fog(base.rgb), base.a);
}
)";

constexpr std::string_view kGrid = R"(
uniform vec4 _Color = vec4(1.0);
uniform float _Alpha = 1.0;
void main() {
    vec4 base = vColor * _Color;
    fragColor = vec4(fog(base.rgb), base.a * _Alpha);
}
)";

// The rim term is 0 where the surface faces the eye and 1 at the silhouette. With power 2 and a
// dot product of 0.5 it is 0.25, giving colour times 0.7 and alpha 0.5125. The power is kept at
// 0.01 or more because pow(0, 0) is undefined in GLSL.
constexpr std::string_view kHand = R"(
uniform vec4 _HandColor = vec4(1.0);
uniform float _Alpha = 1.0;
uniform float _FresnelPower = 2.0;
void main() {
    vec3 n = dot(vNormal, vNormal) < 1e-8 ? vec3(0.0) : normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float rim = pow(1.0 - abs(dot(n, toEye)), max(_FresnelPower, 0.01));
    fragColor = vec4(fog(_HandColor.rgb * (0.6 + 0.4 * rim)), clamp(_Alpha * (0.35 + 0.65 * rim), 0.0, 1.0));
}
)";

// Despite their names, the two distance uniforms scale the glow's strength; left at zero they give
// none. The glow fades out within 0.03 units of a hit position: at 0.015 with strength 1 it is
// 0.5, which mixes in 25% white. Taking the larger of the two keeps both hands from adding up.
constexpr std::string_view kButton = R"(
uniform vec4 _Color = vec4(1.0);
uniform vec4 _leftHitPos = vec4(1000.0);
uniform vec4 _rightHitPos = vec4(1000.0);
uniform float _leftDistance;
uniform float _rightDistance;
void main() {
    vec4 base = vColor * _Color * mainTexture();
    float glow = max(_leftDistance * (1.0 - smoothstep(0.0, 0.03, distance(vWorld, _leftHitPos.xyz))),
                     _rightDistance * (1.0 - smoothstep(0.0, 0.03, distance(vWorld, _rightHitPos.xyz))));
    fragColor = vec4(fog(mix(base.rgb * lighting(vNormal), vec3(1.0), 0.5 * glow)), base.a);
}
)";

// Rows may share a body and differ only in state: Transparent is Unlit with blending. The array
// size must grow with the rows.
const std::array<Source, 9> kSources{{
    {"Standard", kStandard, Blend::Opaque, false},
    {"Unlit", kUnlit, Blend::Opaque, false},
    {"UnlitColor", kUnlit, Blend::Opaque, false},
    {"Transparent", kUnlit, Blend::Alpha, false},
    {"Grid", kGrid, Blend::Alpha, true},
    {"Hand", kHand, Blend::Alpha, false},
    {"Button", kButton, Blend::Opaque, false},
    {"Text", kUnlit, Blend::Alpha, false},
    {"Sprite", kUnlit, Blend::Alpha, true},
}};

}  // namespace

// Matches the exact name, case included. The pointer refers to the static table, so callers may
// keep it and must not free it.
const Source* find(std::string_view shaderName) {
    for (const Source& s : kSources)
        if (s.name == shaderName) return &s;
    return nullptr;
}

std::string_view vertexSource() { return kVertex; }
std::string_view fragmentPrelude() { return kPrelude; }

}  // namespace engine::GlShaders
