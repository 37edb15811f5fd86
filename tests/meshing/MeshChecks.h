// Geometry facts of a triangle mesh handed over as whole arrays (degenerate triangles in
// the tail are skipped): whether the surface is closed and faces outward.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Types.h"

namespace meshcheck {

// Empty when closed and outward, else what is wrong. Vertices closer than 1e-6 count as
// one point (separate but coincident vertices of neighbouring cubes meet). Closed: every
// edge is used by exactly two triangles, once in each direction (consistent winding);
// outward: the enclosed volume is positive with faces along (b - a) x (c - a).
inline std::string closedAndOutward(const std::vector<engine::Vector3>& verts, const std::vector<int>& tris) {
    std::map<std::tuple<long, long, long>, int> points;
    std::vector<int> weld(verts.size());
    std::vector<engine::Vector3> at;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        auto key = std::make_tuple(std::lround(verts[i].x * 1e6), std::lround(verts[i].y * 1e6),
                                   std::lround(verts[i].z * 1e6));
        auto [it, added] = points.emplace(key, static_cast<int>(points.size()));
        if (added) at.push_back(verts[i]);
        weld[i] = it->second;
    }
    std::map<std::pair<int, int>, int> directed;
    double volume = 0;
    int triangles = 0;
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
        const engine::Vector3 pa = verts[a], pb = verts[b], pc = verts[c];
        if (glm::length(glm::cross(pb - pa, pc - pa)) < 1e-12f) continue;
        ++triangles;
        volume += glm::dot(pa, glm::cross(pb, pc)) / 6.0;
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            ++directed[{weld[static_cast<std::size_t>(from)], weld[static_cast<std::size_t>(to)]}];
    }
    if (triangles == 0) return "no triangles";
    for (const auto& [edge, count] : directed) {
        auto where = [&] {
            auto p = [&](int i) {
                const engine::Vector3 v = at[static_cast<std::size_t>(i)];
                return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
            };
            return " at " + p(edge.first) + " - " + p(edge.second);
        };
        if (count != 1) return "edge used twice in one direction" + where();
        if (!directed.contains({edge.second, edge.first})) return "open edge" + where();
    }
    if (volume <= 0) return "faces inward";
    return {};
}

}  // namespace meshcheck
