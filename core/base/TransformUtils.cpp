/*
 * Writes only local values, so the transform keeps its current parent.
 */
#include "core/base/TransformUtils.h"

void TransformUtils::ResetTransform(engine::Transform& transform) {
    transform.setLocalPositionAndRotation(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    transform.setLocalScale(engine::Vector3(1));
}
