/*
 * Builds a piece from cube segments, answers coordinate queries about it, and copies or serialises
 * it. AddSegment stores a segment and then links it through AddToNeighbors, which finds the other
 * cube with TryGetSegmentAtCoord and fills both sides, so links are made in pairs. The links are
 * raw pointers to segments that the collection holds.
 */
#include "core/puzzle/Vector3IntExtentionMethods.h"
#include "core/puzzle/Piece.h"

#include <limits>

#include "core/puzzle/JsonUtils.h"

namespace Tessorin {

// The reference s is taken before the pointer is moved into the collection, because the linking
// below still needs the object. All 26 offsets around the cube are tried.
void Piece::AddSegment(std::shared_ptr<Segment> segment) {
    Segment& s = *segment;
    segments.Add(std::move(segment));
    for (int y = -1; y <= 1; ++y)
        for (int z = -1; z <= 1; ++z)
            for (int x = -1; x <= 1; ++x)
                if (x != 0 || y != 0 || z != 0) AddToNeighbors(s, x, y, z);
}

void Piece::AddToNeighbors(Segment& segment, int x, int y, int z) {
    // With a cube at (1, 0, 0), adding one at (2, 0, 0) finds it at x = -1: the new cube's slot
    // (-1, 0, 0) and the old cube's slot (1, 0, 0) are filled.
    std::optional<engine::Vector3Int> at = Vector3IntExtentionMethods::Offset(segment.coordinates, x, y, z);
    Segment* found = nullptr;
    if (!at || !TryGetSegmentAtCoord(*at, found)) return;
    segment.n.Put(found, x, y, z);
    found->n.Put(&segment, -x, -y, -z);
}

bool Piece::TryGetSegmentAtCoord(engine::Vector3Int coord, Segment*& segment) const {
    segment = _segmentsByCoord.Find(coord);
    return segment != nullptr;
}

std::vector<engine::Vector3Int> Piece::GetSegmentCoords() const {
    std::vector<engine::Vector3Int> out;
    out.reserve(static_cast<std::size_t>(segments.Count()));
    for (const auto& s : segments) out.push_back(s->coordinates);
    return out;
}

// Spans the coordinates without adding a cube's width: x from 0 to 3 gives centre 1.5 and extents
// 1.5, and a single segment has extents 0.
engine::Bounds Piece::BoundsFromSegments() const {
    if (segments.Count() == 0) return {};
    engine::Vector3Int mn(std::numeric_limits<int>::max()), mx(std::numeric_limits<int>::min());
    for (const auto& s : segments) {
        mn = glm::min(mn, s->coordinates);
        mx = glm::max(mx, s->coordinates);
    }
    engine::Bounds b;
    for (int i = 0; i < 3; ++i) {
        // Sum and difference on the integers (64 bits, so no overflow) before the float.
        b.center[i] = static_cast<float>(static_cast<long long>(mn[i]) + mx[i]) * 0.5f;
        b.extents[i] = static_cast<float>(static_cast<long long>(mx[i]) - mn[i]) * 0.5f;
    }
    return b;
}

std::shared_ptr<Piece> Piece::Duplicate() const {
    auto copy = std::make_shared<Piece>();
    copy->localPos = localPos;
    copy->localRot = localRot;
    copy->bounds = bounds;
    copy->color = color;
    copy->onGrid = onGrid;
    copy->index = index;
    copy->materialName = materialName;
    copy->bevelled = bevelled;
    copy->lod0 = lod0;
    copy->lod1 = lod1;
    copy->note = note;
    // Added directly under the existing ids; AddSegment would pick random ids and write to the
    // links of segments that both pieces share.
    for (const auto& s : segments) copy->segments.Add(s, s->id);
    return copy;
}

engine::Json Piece::ToJSON() const {
    engine::Json json = engine::Json::object();
    json["color"] = JsonUtils::ColorToHex(color);
    engine::Json segs = engine::Json::array();
    for (const auto& s : segments) segs.push_back(s->ToJSON());
    json["segments"] = std::move(segs);
    if (hasMaterial()) json["material"] = materialName;
    if (bevelled) json["bevelled"] = true;
    return json;
}

}  // namespace Tessorin
