// A 2D rectangle: corner (x, y) and size (width, height). Contains is inclusive of the
// lower edges and exclusive of the upper ones.
#pragma once

#include <algorithm>

#include "engine/math/Types.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect minMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

    float xMin() const { return std::min(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float xMax() const { return std::max(x, x + width); }
    float yMax() const { return std::max(y, y + height); }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    bool contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
