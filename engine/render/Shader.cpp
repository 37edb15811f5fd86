#include "engine/render/Shader.h"

namespace engine {

ShaderProperties& Shader::globals() {
    static ShaderProperties table;
    return table;
}

}  // namespace engine
