// Operations on arrays of integer grid coordinates, above all the test whether two sets
// have one shape up to translation and the 24 right-angle orientations (EqualPattern:
// 24 rotations of the second set, each O(n^2) to compare).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"

class Vector3IntExtentionMethods {
public:
    using Coords = std::vector<engine::Vector3Int>;

    // The 24 right-angle orientations as Euler angles in degrees; entry 0 is the identity.
    static const std::array<engine::Vector3Int, 24>& Rotations();

    // Component-wise minimum, each component starting from 9999.
    static engine::Vector3Int GetMin(const Coords& coords);
    static void TranslateValues(Coords& coords, engine::Vector3Int translation);
    static void TranslateToMinZero(Coords& coords);
    static engine::Vector3Int GetInverse(engine::Vector3Int v) { return -v; }
    // v + (x, y, z), or nothing when a component would leave the int range.
    static std::optional<engine::Vector3Int> Offset(engine::Vector3Int v, int x, int y, int z);
    // Halves to even.
    static engine::Vector3Int ToVector3Int(engine::Vector3 v);
    // Turns about z first, then x, then y (Ry * Rx * Rz), rounding back to the grid.
    static void Rotate(Coords& coords, engine::Vector3 euler);
    // Equal lengths and every element of set1 somewhere in set2.
    static bool EqualValues(const Coords& set1, const Coords& set2);
    // Both sets are changed in place: set1 shifted to a zero minimum, set2 left in the
    // orientation that matched (or the last tried), shifted likewise.
    static bool EqualPattern(Coords& set1, Coords& set2);
    static std::string ToListString(const Coords& coords);
};
