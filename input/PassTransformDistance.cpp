/*
 * Passes the object's world position to the materials, skipping null entries; the flag chooses
 * which of the two vectors is written.
 */
#include "input/PassTransformDistance.h"

#include "engine/core/Transform.h"

void PassTransformDistance::onFrame() {
    const engine::Vector3 p = transform().position();
    for (const auto& material : _distanceFadeMaterials)
        if (material) material->setVector(_isLeft ? "_leftHand" : "_rightHand", engine::Vector4(p, 0.f));
}
