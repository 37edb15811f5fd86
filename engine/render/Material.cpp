/*
 * Copies a material by value, so later edits leave the source unchanged.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::instantiate(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    copy->name = source.name + " (Instance)";
    return copy;
}

}  // namespace engine
