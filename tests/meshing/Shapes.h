// Small levels and pieces built from coordinate lists, linked as the reader links them.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "core/puzzle/Level.h"

namespace shapes {

using Coords = std::vector<engine::Vector3Int>;

inline std::shared_ptr<Tessorin::Piece> piece(Tessorin::Level* level, const Coords& coords, bool link = true) {
    auto p = std::make_shared<Tessorin::Piece>();
    p->level = level;
    for (const auto& c : coords) {
        auto s = std::make_shared<Tessorin::Segment>();
        s->coordinates = c;
        s->localPos = engine::Vector3(c) * 0.03f;
        if (link)
            p->AddSegment(s);
        else
            p->segments.Add(s);
    }
    return p;
}

inline std::unique_ptr<Tessorin::Level> level(const Coords& cells) {
    auto l = std::make_unique<Tessorin::Level>();
    for (const auto& c : cells) {
        auto cell = std::make_shared<Tessorin::Cell>();
        cell->coordinates = c;
        l->AddCell(cell);
    }
    return l;
}

inline Coords lone() { return {{0, 0, 0}}; }

inline Coords row(int n) {
    Coords c;
    for (int i = 0; i < n; ++i) c.push_back({i, 0, 0});
    return c;
}

// One piece of `pairs` cube pairs and `singles` lone cubes, all apart from each other:
// 10 faces per pair, 6 per lone cube, so any even number of faces can be had.
inline Coords scattered(int pairs, int singles) {
    Coords c;
    for (int i = 0; i < pairs; ++i) {
        c.push_back({3 * i, 0, 0});
        c.push_back({3 * i + 1, 0, 0});
    }
    for (int i = 0; i < singles; ++i) c.push_back({2 * i, 3, 0});
    return c;
}

// Used prefix of an index array: every used triple has a non-zero entry, the tail is zeros.
inline int usedIndices(const std::vector<int>& tris) {
    for (int i = static_cast<int>(tris.size()) - 1; i >= 0; --i)
        if (tris[static_cast<std::size_t>(i)] != 0) return (i / 3 + 1) * 3;
    return 0;
}

inline int nonZero(const std::vector<engine::Vector3>& v) {
    int n = 0;
    for (const auto& x : v) n += x != engine::Vector3(0);
    return n;
}

}  // namespace shapes
