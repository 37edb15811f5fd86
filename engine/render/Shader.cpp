#include "engine/render/Shader.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Its own type, so the table is not any other ShaderProperties of the context.
struct GlobalShaderValues : ShaderProperties {};
}  // namespace

ShaderProperties& Shader::globals() { return service<GlobalShaderValues>(); }

}  // namespace engine
