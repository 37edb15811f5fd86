// Everything of the engine's math in one include: types, scalar, vector and rotation
// helpers, bounds, rays, planes, rectangles, matrices, colours and random numbers.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Plane.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/VectorMath.h"
