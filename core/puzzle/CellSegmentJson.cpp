/*
 * Writes cells and segments as bare coordinate triples, but reads them from objects holding a
 * position and an optional flag. The two forms differ, so FromJson refuses what ToJSON gives.
 */
#include "core/puzzle/Cell.h"
#include "core/puzzle/JsonUtils.h"
#include "core/puzzle/Segment.h"

namespace Tessorin {

namespace {
engine::Json coordinateArray(engine::Vector3Int c) { return engine::Json::array({c.x, c.y, c.z}); }

// An absent or null flag succeeds and leaves out at the caller's default; 1 or "true" is refused.
bool readFlag(const engine::Json& json, const char* key, bool& out) {
    const engine::Json& v = JsonUtils::Member(json, key);
    if (v.is_null()) return true;
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}
}  // namespace

engine::Json Cell::ToJSON() const { return coordinateArray(coordinates); }
engine::Json Segment::ToJSON() const { return coordinateArray(coordinates); }

std::optional<Cell> Cell::FromJson(const engine::Json& json) {
    // A missing localPos arrives as null and refuses the record, while a single missing component
    // reads 0.
    auto pos = JsonUtils::VectorFromJSON(JsonUtils::Member(json, "localPos"));
    Cell cell;
    if (!pos || !readFlag(json, "occupied", cell.occupied)) return std::nullopt;
    cell.localPos = *pos;
    return cell;
}

std::optional<Segment> Segment::FromJson(const engine::Json& json) {
    auto pos = JsonUtils::VectorFromJSON(JsonUtils::Member(json, "localPos"));
    Segment segment;
    if (!pos || !readFlag(json, "onGridCell", segment.onGridCell)) return std::nullopt;
    segment.localPos = *pos;
    return segment;
}

}  // namespace Tessorin
