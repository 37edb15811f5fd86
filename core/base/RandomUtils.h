// Static helpers used all over the game: vector clean-up onto the grid raster, random
// identifiers, cleaning and shortening of player texts, list helpers and a legible text
// colour. Random draws come from the engine's shared generator in the world's context.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/DateTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

class RandomUtils {
public:
    static constexpr std::string_view IdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    // Geometric members.
    static float RemapValue(float from, float fromMin, float fromMax, float toMin, float toMax);
    static bool IsParallel(engine::Vector3 v1, engine::Vector3 v2);
    // Each component to a multiple of roundMultiple, then to 3 decimals.
    static engine::Vector3 CleanUpVector(engine::Vector3 pos, float roundMultiple);
    static engine::Vector3Int Vector3ToVector3Int(engine::Vector3 pos);
    // Each component to a multiple of 0.00001, then x, y and z to 3 decimals; w keeps the
    // finer raster. Not renormalised.
    static engine::Quaternion CleanUpQuaternion(engine::Quaternion rot);
    // Sorts in place by squared length and gives the element at size / 2 (zero when empty).
    static engine::Vector3 GetMedianVector(std::vector<engine::Vector3>& vectors);
    // Fewer than 2 points: an empty box at the origin. Coordinates beyond +-99999 are
    // not measured (the running extremes start there).
    static engine::Bounds BoundsFromPointList(const std::vector<engine::Vector3>& points);
    // The world axis direction of `reference` (forward, right, up, back, left, down) nearest
    // in angle to `dir`; of equal angles the earlier wins, and a zero dir gives forward.
    static engine::Vector3 GetDirClosestAxisFromRefTransform(engine::Vector3 dir, const engine::Transform& reference);
    // A point on the top face of `box` (its local unit cube) near the edge closest to
    // `pos`, pulled in by edgeMargin and kept sideMargin from the corners (world lengths),
    // and the direction from that edge toward the face's centre. Without a face within 45
    // degrees of world up: pos itself and the box's forward.
    static std::pair<engine::Vector3, engine::Vector3> PosToTopEdgeOfBox(engine::Vector3 pos, const engine::Transform& box,
                                                                         float sideMargin, float edgeMargin);
    // The elements of a1 followed by those of a2. A missing array is logged as an error
    // and gives no result.
    static std::optional<std::vector<engine::Vector3>> Concat(const std::vector<engine::Vector3>* a1,
                                                              const std::vector<engine::Vector3>* a2);
    static std::optional<std::vector<int>> Concat(const std::vector<int>* a1, const std::vector<int>* a2);
    // Merges the meshes below `parent` (inactive ones included) into one mesh per material,
    // as new objects under `parent`; hides the originals when asked. Refused with an error
    // when a renderer has several materials (the parent is left as it was). Gives the new
    // object (a "CombinedMeshes_<name>" holder when there are several materials), or null.
    static engine::SceneObject* CombineMeshes(engine::SceneObject* parent, bool hideOriginal);
    // Degrees between two vectors; 0 when either is (nearly) zero.
    static float VectorAngle(engine::Vector3 a, engine::Vector3 b);

    // Random members. Integer in [minInclusive, maxExclusive).
    static int Range(int minInclusive, int maxExclusive);
    static void Seed(std::uint32_t seed);
    // `length` characters drawn uniformly from IdAlphabet; "" for 0 or less. No uniqueness check.
    static std::string RandomString(int length);

    // Text members.
    static std::string GetDaySuffix(int day);
    static std::string TrimBrTag(std::string source);
    static std::string TrimTags(std::string value);
    static std::string SanitizeString(std::string value);
    static std::string CapitalizeFirstLetter(std::string value);
    static std::string Truncate(const std::string& value, int maxChars, bool addEllipsis);
    // Day first: the game runs under the invariant culture.
    static std::string GetCultureAwareDateFormat(DateTime dt);
    // Every version is accepted for now; kept so version checks have one place to grow.
    static bool IsCompatibleVersion(std::string_view version, std::string_view minimumVersion);

    template <class T>
    static bool FindFirstCommonElement(const std::vector<T>& list1, const std::vector<T>& list2, T& firstCommon) {
        for (const T& a : list1)
            for (const T& b : list2)
                if (a == b) {
                    firstCommon = a;
                    return true;
                }
        firstCommon = T{};
        return false;
    }

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = Range(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Opaque black on light backgrounds, opaque white on dark ones; alpha ignored.
    static engine::Color GetLegibleTextColor(engine::Color background);
};
