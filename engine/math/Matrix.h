// 4x4 transform helpers on GLM's column-major matrices: translate-rotate-scale, and
// applying a matrix to points (with the perspective divide, or affine only) and directions.
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Types.h"

namespace engine {

inline Matrix4x4 translation(const Vector3& t) { return glm::translate(Matrix4x4(1.f), t); }
inline Matrix4x4 rotation(const Quaternion& q) { return glm::mat4_cast(q); }
inline Matrix4x4 scaling(const Vector3& s) { return glm::scale(Matrix4x4(1.f), s); }
// Scale first, then rotate, then translate: translation(t) * rotation(q) * scaling(s),
// built column by column without the two matrix products.
inline Matrix4x4 trs(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(q);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.f);
    return m;
}

inline Vector3 multiplyPoint(const Matrix4x4& m, const Vector3& p) {
    const Vector4 r = m * Vector4(p, 1.f);
    return Vector3(r) / r.w;
}
inline Vector3 multiplyPoint3x4(const Matrix4x4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1.f)); }
inline Vector3 multiplyVector(const Matrix4x4& m, const Vector3& v) { return Vector3(m * Vector4(v, 0.f)); }

inline Vector3 getPosition(const Matrix4x4& m) { return Vector3(m[3]); }

}  // namespace engine
