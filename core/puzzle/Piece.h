// One coloured piece: its cube segments (linked as they are added), where it sits when
// solved, its material or bevelled look and its three meshes: lod0 bevelled, lod1 flat,
// lod2 the solved-puzzle miniature.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/Collection.h"
#include "core/puzzle/CoordinateIndex.h"
#include "core/base/Entity.h"
#include "engine/io/Json.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "core/puzzle/MeshLOD.h"
#include "core/puzzle/Note.h"
#include "core/puzzle/Segment.h"

namespace Tessorin {

class Level;

class Piece : public Entity {
public:
    engine::Vector3 localPos{0};  // centre of the segments' coordinate bounds, puzzle frame
    engine::Quaternion localRot{0, 0, 0, 0};
    engine::Bounds bounds;  // in grid units
    engine::Color color{0, 0, 0, 0};
    bool onGrid = false;
    int index = 0;  // position among the level's pieces that have segments
    std::string materialName;
    bool bevelled = false;
    MeshLOD lod0;
    MeshLOD lod1;
    MeshLOD lod2;
    Level* level = nullptr;  // the level that owns this piece; not owning
    Note note{"", false};
    Collection<Segment> segments;

    bool hasMaterial() const { return !materialName.empty(); }
    bool hasGeneratedGeometry() const { return hasMaterial() || bevelled; }

    // Adds under a random id, then links the segment with the piece's segments both ways.
    void AddSegment(std::shared_ptr<Segment> segment);
    void AddToNeighbors(Segment& segment, int x, int y, int z);
    // The first segment in collection order at coord, or null.
    bool TryGetSegmentAtCoord(engine::Vector3Int coord, Segment*& segment) const;
    std::vector<engine::Vector3Int> GetSegmentCoords() const;
    engine::Bounds BoundsFromSegments() const;
    // A copy sharing the segment and note objects and copying lod0 and lod1; no id,
    // no level, an empty lod2.
    std::shared_ptr<Piece> Duplicate() const;
    // "color" as RRGGBB, "segments", "material" when set, "bevelled": true when set.
    engine::Json ToJSON() const;

private:
    CoordinateIndex<Segment> _segmentsByCoord{segments};
};

}  // namespace Tessorin
