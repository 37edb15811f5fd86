/*
 * Compares shapes made of integer grid cells by bringing both into a common position and trying
 * orientations. EqualPattern drives the rest: it shifts both sets to a zero minimum, then rotates,
 * shifts and compares the second set for each entry of Rotations. The helpers work in place on the
 * caller's arrays.
 */
#include "core/puzzle/Vector3IntExtentionMethods.h"

#include <algorithm>
#include <cmath>

#include "core/base/MathUtil.h"

using engine::Vector3;
using engine::Vector3Int;

// Built once, on the first call: six x/z pairs, each with four turns about y. Entry 5, for
// example, is (0, 90, 90).
const std::array<Vector3Int, 24>& Vector3IntExtentionMethods::Rotations() {
    static const std::array<Vector3Int, 24> table = [] {
        std::array<Vector3Int, 24> t{};
        int i = 0;
        const int xz[6][2] = {{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}};
        for (const auto& e : xz)
            for (int y = 0; y < 360; y += 90) t[static_cast<std::size_t>(i++)] = Vector3Int(e[0], y, e[1]);
        return t;
    }();
    return table;
}

Vector3Int Vector3IntExtentionMethods::GetMin(const Coords& coords) {
    Vector3Int m(9999);
    for (const Vector3Int& c : coords) m = glm::min(m, c);
    return m;
}

void Vector3IntExtentionMethods::TranslateValues(Coords& coords, Vector3Int translation) {
    for (Vector3Int& c : coords) c += translation;
}

// (3, 5, 2) and (4, 5, 2) become (0, 0, 0) and (1, 0, 0). An empty set stays empty.
void Vector3IntExtentionMethods::TranslateToMinZero(Coords& coords) { TranslateValues(coords, -GetMin(coords)); }

Vector3Int Vector3IntExtentionMethods::ToVector3Int(Vector3 v) {
    return {MathUtil::RoundToInt(v.x), MathUtil::RoundToInt(v.y), MathUtil::RoundToInt(v.z)};
}

// A z angle of 90 takes (1, 0, 0) to (0, 1, 0); a y angle of 90 takes it to (0, 0, -1).
void Vector3IntExtentionMethods::Rotate(Coords& coords, Vector3 euler) {
    constexpr float deg2rad = 0.017453292f;
    float cx = std::cos(euler.x * deg2rad), sx = std::sin(euler.x * deg2rad);
    float cy = std::cos(euler.y * deg2rad), sy = std::sin(euler.y * deg2rad);
    float cz = std::cos(euler.z * deg2rad), sz = std::sin(euler.z * deg2rad);
    for (Vector3Int& c : coords) {
        Vector3 v(c);
        // z: (x, y) -> (x cz - y sz, x sz + y cz)
        v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
        // x: (y, z) -> (y cx - z sx, y sx + z cx)
        v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
        // y: (z, x) -> (z cy - x sy, z sy + x cy)
        v = {v.z * sy + v.x * cy, v.y, v.z * cy - v.x * sy};
        // The float cosine of 90 degrees is not exactly zero, so rounding is needed to land on
        // whole cells again.
        c = ToVector3Int(v);
    }
}

// Order is ignored. This is set equality only when set1 has no duplicates: {a, a} against {a, b}
// passes.
bool Vector3IntExtentionMethods::EqualValues(const Coords& set1, const Coords& set2) {
    if (set1.size() != set2.size()) return false;
    for (const Vector3Int& a : set1)
        if (std::find(set2.begin(), set2.end(), a) == set2.end()) return false;
    return true;
}

bool Vector3IntExtentionMethods::EqualPattern(Coords& set1, Coords& set2) {
    TranslateToMinZero(set1);
    TranslateToMinZero(set2);
    const Coords kept = set2;
    for (const Vector3Int& e : Rotations()) {
        // Each orientation starts from the unrotated copy, so turns do not build on one another.
        std::copy(kept.begin(), kept.end(), set2.begin());
        Rotate(set2, Vector3(e));
        // Turning about the origin can make coordinates negative, so the minimum must return to
        // zero before comparing.
        TranslateToMinZero(set2);
        if (EqualValues(set1, set2)) return true;
    }
    return false;
}

std::string Vector3IntExtentionMethods::ToListString(const Coords& coords) {
    std::string out;
    for (const Vector3Int& c : coords)
        out += "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")\n";
    return out;
}

// The sum is checked because signed overflow is undefined in C++: the largest int plus 1 gives no
// value.
std::optional<engine::Vector3Int> Vector3IntExtentionMethods::Offset(engine::Vector3Int v, int x, int y, int z) {
    engine::Vector3Int out;
    if (__builtin_add_overflow(v.x, x, &out.x) || __builtin_add_overflow(v.y, y, &out.y) ||
        __builtin_add_overflow(v.z, z, &out.z))
        return std::nullopt;
    return out;
}
