// The cube geometry every piece mesh builder shares: sizes, the six faces in build order
// (D, F, U, B, L, R) with their in-plane frames, the 16 vertices of a face and its 18
// triangles. A face's frame: u runs toward the face's R side, v toward its F side, w is
// the outward direction; its bordering sides are L = -u, F = +v, R = +u, B = -v.
#pragma once

#include <array>

#include "core/base/Globals.h"
#include "engine/math/Types.h"

namespace MeshGeometry {

inline constexpr float d = Globals::GridSize;
inline constexpr float r = Globals::GridSizeHalf;
inline constexpr float bevelLod0 = 0.0015f;
inline constexpr float bevelLod2 = 0.003f;
inline constexpr int VertLimit = 1500;
inline constexpr int TriLimit = 4500;
inline constexpr int VertsPerFace = 16;
inline constexpr int IndicesPerFace = 54;

struct FaceFrame {
    char letter;
    engine::Vector3Int u, v, w;
};

// Build order D, F, U, B, L, R.
inline constexpr std::array<FaceFrame, 6> Faces{{
    {'D', {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {'F', {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {'U', {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {'B', {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {'L', {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
    {'R', {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
}};

// Where each of a face's 16 vertices lies in its frame. Inner: +-rb on both axes.
// Rim: the coordinate toward a side reaches that side's rim (r on a plain face).
enum class Reach : signed char { MinusSide = -2, MinusInner = -1, PlusInner = 1, PlusSide = 2 };
struct VertexPlace {
    Reach u, v;
};
inline constexpr std::array<VertexPlace, 16> FaceVertices{{
    {Reach::MinusInner, Reach::MinusInner},  // 0
    {Reach::MinusInner, Reach::PlusInner},   // 1
    {Reach::PlusInner, Reach::PlusInner},    // 2
    {Reach::PlusInner, Reach::MinusInner},   // 3
    {Reach::MinusSide, Reach::MinusSide},    // 4  corner L-B
    {Reach::MinusSide, Reach::MinusInner},   // 5
    {Reach::MinusSide, Reach::PlusInner},    // 6
    {Reach::MinusSide, Reach::PlusSide},     // 7  corner L-F
    {Reach::MinusInner, Reach::PlusSide},    // 8
    {Reach::PlusInner, Reach::PlusSide},     // 9
    {Reach::PlusSide, Reach::PlusSide},      // 10 corner R-F
    {Reach::PlusSide, Reach::PlusInner},     // 11
    {Reach::PlusSide, Reach::MinusInner},    // 12
    {Reach::PlusSide, Reach::MinusSide},     // 13 corner R-B
    {Reach::PlusInner, Reach::MinusSide},    // 14
    {Reach::MinusInner, Reach::MinusSide},   // 15
}};

// Offsets from a face's first vertex: the inner square, then two per corner and edge strip.
inline constexpr std::array<int, IndicesPerFace> FaceTriangles{
    0, 1, 3,   1, 2, 3,   0, 15, 4,  4, 5, 0,   5, 1, 0,    5, 6, 1,    6, 7, 1,   7, 8, 1,   1, 8, 9,
    1, 9, 2,   2, 9, 10,  2, 10, 11, 2, 11, 3,  3, 11, 12,  3, 12, 13,  14, 3, 13, 15, 0, 3,  3, 14, 15};

// The prototype generators' variant: the quad 3, 12, 13, 14 split along 12-14.
inline constexpr std::array<int, IndicesPerFace> PrototypeFaceTriangles{
    0, 1, 3,   1, 2, 3,   0, 15, 4,  4, 5, 0,   5, 1, 0,    5, 6, 1,    6, 7, 1,   7, 8, 1,   1, 8, 9,
    1, 9, 2,   2, 9, 10,  2, 10, 11, 2, 11, 3,  3, 11, 12,  14, 3, 12,  14, 12, 13, 15, 0, 3,  3, 14, 15};

// Bordering side k of a face: L, F, R, B for k = 0 to 3. The rim pair 5 + 3k, 6 + 3k lies
// on the edge toward side k; corner vertex 4 + 3k lies between sides k and k - 1.
inline engine::Vector3Int FaceSide(const FaceFrame& face, int k) {
    switch (k & 3) {
        case 0: return -face.u;
        case 1: return face.v;
        case 2: return face.u;
        default: return -face.v;
    }
}

// A vertex of one face: p + u * cu + v * cv + w * cw, where the rim reaches toward the
// sides L, F, R and B are given (all r on a plain face).
struct Reaches {
    float l, f, r, b;
};
inline engine::Vector3 FaceVertex(const FaceFrame& face, engine::Vector3 p, int vertex, float inner, Reaches side,
                                  float out) {
    const VertexPlace& place = FaceVertices[static_cast<std::size_t>(vertex)];
    auto coord = [&](Reach reach, float minusSide, float plusSide) {
        switch (reach) {
            case Reach::MinusSide: return -minusSide;
            case Reach::MinusInner: return -inner;
            case Reach::PlusInner: return inner;
            case Reach::PlusSide: return plusSide;
        }
        return 0.0f;
    };
    float cu = coord(place.u, side.l, side.r);
    float cv = coord(place.v, side.b, side.f);
    return p + engine::Vector3(face.u) * cu + engine::Vector3(face.v) * cv + engine::Vector3(face.w) * out;
}

}  // namespace MeshGeometry
