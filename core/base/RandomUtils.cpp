/*
 * Helpers for geometry, random ids, text, dates and colours. Random draws go through Range to the
 * engine's shared Random service, so Seed affects RandomString as well as direct callers. Position
 * and rotation clean-up builds on MathUtil's half-to-even rounding, while capitalising and
 * truncating work through utf8 on whole code points.
 */
#include "core/base/RandomUtils.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "core/base/MathUtil.h"
#include "core/base/Utf8.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace {
// Null and empty inputs differ: an empty array joins normally, while a null one gives nullopt.
// Both pointers are tested before returning, so two nulls log two errors.
template <class T>
std::optional<std::vector<T>> concat(const std::vector<T>* a1, const std::vector<T>* a2) {
    if (!a1) engine::log::error("[Concat] array 1 was null");
    if (!a2) engine::log::error("[Concat] array 2 was null");
    if (!a1 || !a2) return std::nullopt;
    std::vector<T> out;
    out.reserve(a1->size() + a2->size());
    out.insert(out.end(), a1->begin(), a1->end());
    out.insert(out.end(), a2->begin(), a2->end());
    return out;
}

void removeAll(std::string& text, std::string_view what) {
    // An empty text is found at every position and erasing it removes nothing, so the loop below
    // would never end.
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}
}  // namespace

// Linear and not clamped: 5 from 0..10 onto 100..200 gives 150, and 15 gives 250. fromMin and
// fromMax must differ.
float RandomUtils::RemapValue(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

bool RandomUtils::IsParallel(engine::Vector3 v1, engine::Vector3 v2) {
    // Vectors shorter than 0.01 have no usable direction and count as parallel to anything.
    // Opposite directions count as parallel too, because their cross product is also zero.
    if (glm::dot(v1, v1) < 0.0001f || glm::dot(v2, v2) < 0.0001f) return true;
    engine::Vector3 c = glm::cross(v1, v2);
    return glm::dot(c, c) < 1e-10f;
}

engine::Vector3 RandomUtils::CleanUpVector(engine::Vector3 pos, float roundMultiple) {
    // The second rounding trims the float residue of the multiplication. It also means a
    // roundMultiple finer than 0.001 does not survive.
    return MathUtil::LimitDecimalSpaces(MathUtil::RoundToMultiple(pos, roundMultiple), 3);
}

engine::Vector3Int RandomUtils::Vector3ToVector3Int(engine::Vector3 pos) {
    return {MathUtil::RoundToInt(pos.x), MathUtil::RoundToInt(pos.y), MathUtil::RoundToInt(pos.z)};
}

engine::Quaternion RandomUtils::CleanUpQuaternion(engine::Quaternion rot) {
    // The result is not renormalised, so its length may differ slightly from one. Only x, y and z
    // are cut further to three decimals; w keeps the finer step.
    engine::Quaternion q = MathUtil::RoundToMultiple(rot, 0.00001f);
    q.x = MathUtil::LimitDecimalSpaces(q.x, 3);
    q.y = MathUtil::LimitDecimalSpaces(q.y, 3);
    q.z = MathUtil::LimitDecimalSpaces(q.z, 3);
    return q;
}

std::optional<std::vector<engine::Vector3>> RandomUtils::Concat(const std::vector<engine::Vector3>* a1,
                                                                const std::vector<engine::Vector3>* a2) {
    return concat(a1, a2);
}

std::optional<std::vector<int>> RandomUtils::Concat(const std::vector<int>* a1, const std::vector<int>* a2) {
    return concat(a1, a2);
}

// Reorders the caller's vector by length and returns one of its elements, not a median per
// component. With an even count it takes the upper middle: index 2 of 4.
engine::Vector3 RandomUtils::GetMedianVector(std::vector<engine::Vector3>& vectors) {
    if (vectors.empty()) return engine::Vector3(0);
    std::sort(vectors.begin(), vectors.end(),
              [](const engine::Vector3& a, const engine::Vector3& b) { return glm::dot(a, a) < glm::dot(b, b); });
    return vectors[vectors.size() / 2];
}

engine::Bounds RandomUtils::BoundsFromPointList(const std::vector<engine::Vector3>& points) {
    if (points.size() < 2) return {};
    // The starting extremes are replaced only by coordinates within 99999 of the origin. The
    // second value returned is half the span: x values 2 and 6 give centre 4 and half-span 2.
    engine::Vector3 mn(99999.0f), mx(-99999.0f);
    for (const engine::Vector3& p : points) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return {(mn + mx) / 2.0f, (mx - mn) / 2.0f};
}

float RandomUtils::VectorAngle(engine::Vector3 a, engine::Vector3 b) {
    float root = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (root < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives not-a-number, hence the clamp.
    // The factor turns radians into degrees.
    return std::acos(std::clamp(glm::dot(a, b) / root, -1.0f, 1.0f)) * 57.29578f;
}

engine::Vector3 RandomUtils::GetDirClosestAxisFromRefTransform(engine::Vector3 dir, const engine::Transform& reference) {
    const engine::Vector3 f = reference.forward(), r = reference.right(), u = reference.up();
    engine::Vector3 best = f;
    float bestAngle = 90;
    // The strict comparison keeps the earlier axis on a tie. A zero dir measures 0 degrees to
    // every axis, so forward wins.
    for (const engine::Vector3& axis : {f, r, u, -f, -r, -u}) {
        float a = VectorAngle(axis, dir);
        if (a < bestAngle) {
            bestAngle = a;
            best = axis;
        }
    }
    return best;
}

std::pair<engine::Vector3, engine::Vector3> RandomUtils::PosToTopEdgeOfBox(engine::Vector3 pos, const engine::Transform& box,
                                                                           float sideMargin, float edgeMargin) {
    const engine::Vector3 worldUp(0, 1, 0);
    const engine::Vector3 local = box.inverseTransformPoint(pos);
    // The box spans -0.5 to 0.5 on each local axis, so a point outside it is first pulled to its
    // surface.
    const engine::Vector3 primed = glm::clamp(local, engine::Vector3(-0.5f), engine::Vector3(0.5f));
    const engine::Vector3 scale = box.lossyScale();
    // Candidate top faces in order: +z, -z, +y, -y, +x, -x; the tie axis of each.
    struct Face {
        int axis;
        float side;
        engine::Vector3 dir;
        int tieAxis;
    };
    const Face faces[6] = {{2, 0.5f, box.forward(), 1}, {2, -0.5f, -box.forward(), 1}, {1, 0.5f, box.up(), 2},
                           {1, -0.5f, -box.up(), 2},    {0, 0.5f, box.right(), 2},    {0, -0.5f, -box.right(), 2}};
    for (const Face& face : faces) {
        // The first face within 45 degrees of world up is used. If none qualifies, the loop ends
        // and pos comes back unchanged with the box's forward.
        if (!(VectorAngle(face.dir, worldUp) < 45.0f)) continue;
        int a = (face.axis + 1) % 3, b = (face.axis + 2) % 3;
        int edge;
        // The edge axis is the one where the point lies further from the centre in local units: on
        // a y face, x 0.4 and z 0.1 choose x. Equal distances use the face's fixed tie axis.
        if (std::fabs(primed[a]) == std::fabs(primed[b]))
            edge = face.tieAxis;
        else
            edge = std::fabs(primed[a]) > std::fabs(primed[b]) ? a : b;
        int other = edge == a ? b : a;
        engine::Vector3 p = primed;
        p[face.axis] = face.side;
        // Margins are world lengths, so dividing by the scale makes them local: 0.1 on a scale of
        // 2 gives a limit of 0.45. A margin must not exceed half the box's size, as std::clamp
        // needs ordered bounds.
        float edgeLimit = 0.5f - edgeMargin / scale[edge];
        float sideLimit = 0.5f - sideMargin / scale[other];
        p[edge] = std::clamp(primed[edge], -edgeLimit, edgeLimit);
        p[other] = std::clamp(primed[other], -sideLimit, sideLimit);
        engine::Vector3 dir(0);
        // Points from the chosen edge back towards the middle of the face.
        dir[edge] = p[edge] >= 0 ? -1.0f : 1.0f;
        return {box.transformPoint(p), box.transformDirection(dir)};
    }
    return {pos, box.forward()};
}

int RandomUtils::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns its lower bound without drawing a number.
    if (maxExclusive <= minInclusive) return minInclusive;
    return engine::service<engine::Random>().range(minInclusive, maxExclusive);
}

void RandomUtils::Seed(std::uint32_t seed) { engine::service<engine::Random>().seed(seed); }

std::string RandomUtils::RandomString(int length) {
    std::string s;
    if (length <= 0) return s;
    s.resize(static_cast<std::size_t>(length));
    for (char& c : s) c = IdAlphabet[static_cast<std::size_t>(Range(0, static_cast<int>(IdAlphabet.size())))];
    return s;
}

std::string RandomUtils::GetDaySuffix(int day) {
    switch (day) {
        case 1: case 21: case 31: return "st";
        case 2: case 22: return "nd";
        case 3: case 23: return "rd";
        // Also covers 11, 12 and 13, which take "th" despite their last digit.
        default: return "th";
    }
}

std::string RandomUtils::TrimBrTag(std::string source) {
    constexpr std::string_view br = "<br>";
    while (source.starts_with(br)) source.erase(0, br.size());
    while (source.ends_with(br)) source.erase(source.size() - br.size());
    return source;
}

std::string RandomUtils::TrimTags(std::string value) {
    for (std::string_view tag : {"<b>", "</b>", "<i>", "</i>", "<br>", "</br>"}) removeAll(value, tag);
    return value;
}

std::string RandomUtils::SanitizeString(std::string value) {
    // Tags must go before the single characters: with the angle brackets already stripped, "<b>"
    // would leave a stray "b".
    value = TrimTags(std::move(value));
    constexpr std::string_view removed = "@,.;'<>{}[]/\"\\`";
    std::erase_if(value, [&](char c) { return removed.find(c) != std::string_view::npos; });
    return value;
}

namespace {
// Simple upper case of the Latin, Greek and Cyrillic letters players type; the rest
// (scripts without case among them) stay as they are.
char32_t UpperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xf7 is the division sign, which sits among the letters but has no capital.
    if (c >= 0xe0 && c <= 0xfe && c != 0xf7) return c - 0x20;
    if (c == 0xff) return 0x178;
    // 0x3c2 is the final sigma; subtracting 0x20 would land on an unassigned code point.
    if (c >= 0x3b1 && c <= 0x3c9 && c != 0x3c2) return c - 0x20;
    if (c >= 0x430 && c <= 0x44f) return c - 0x20;
    if (c >= 0x450 && c <= 0x45f) return c - 0x50;
    return c;
}
}  // namespace

// By code point, so a first letter of several bytes is cased whole or left whole.
std::string RandomUtils::CapitalizeFirstLetter(std::string value) {
    if (value.empty()) return value;
    std::size_t end = 0;
    // Next leaves end just past the first code point, so the append below copies the remainder
    // untouched. Text that does not decode is returned as it is.
    const std::optional<char32_t> first = utf8::Next(value, end);
    if (!first || UpperCase(*first) == *first) return value;
    std::string out;
    utf8::Append(out, UpperCase(*first));
    out.append(value, end);
    return out;
}

// Lengths are code points: a name is never cut inside a character.
std::string RandomUtils::Truncate(const std::string& value, int maxChars, bool addEllipsis) {
    if (static_cast<int>(std::min<std::size_t>(utf8::Length(value), INT_MAX)) <= maxChars) return value;
    // With addEllipsis the dots count towards the limit: 10 keeps 7 code points. The lower bound
    // of 0 stops a small limit from wrapping to a huge size.
    std::size_t keep = static_cast<std::size_t>(std::max(0, addEllipsis ? maxChars - 3 : maxChars));
    return std::string(utf8::Prefix(value, keep)) + "...";
}

std::string RandomUtils::GetCultureAwareDateFormat(DateTime dt) {
    std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(dt)};
    char buf[16];
    // The order is fixed whatever the locale: 5 March 2024 gives "05/03/2024".
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                  static_cast<int>(ymd.year()));
    return buf;
}

bool RandomUtils::IsCompatibleVersion(std::string_view, std::string_view) { return true; }

engine::Color RandomUtils::GetLegibleTextColor(engine::Color background) {
    // Weighted brightness, ignoring alpha: pure green scores 0.587 and gets black text, pure red
    // 0.299 and gets white.
    float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luma > 0.5f ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}
