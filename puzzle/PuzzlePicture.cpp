/*
 * Turns a solved level into scene objects under one root: first an object per piece, then thin
 * stretched lines along the outline of the target shape. Piece meshes are copied from the vertex
 * lists stored in the level, so the level must have been read fully beforehand. The outline comes
 * from the cells alone: their integer coordinates go into a set, and each cell edge is tested
 * against the cells around it before a line is made.
 */
#include "puzzle/PuzzlePicture.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "core/base/Globals.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "puzzle/MaterialFinder.h"

namespace Tessorin {

namespace {

engine::MeshPtr pieceMesh(const Piece& piece) {
    const MeshLOD& lod = piece.bevelled ? piece.lod0 : piece.lod1;
    auto mesh = std::make_shared<engine::Mesh>("Piece");
    mesh->setVertices(lod.verts);
    // Normals are handed over only when there is one per vertex; with any other count the mesh is
    // built without them.
    if (lod.norms.size() == lod.verts.size()) mesh->setNormals(lod.norms);
    mesh->setTriangles(lod.tris);
    return mesh;
}

using Coord = std::array<int, 3>;

// Edges along `axis` from lattice point p to p + axis: shown where the four cells around
// them make a corner of the shape.
bool edgeShows(const std::set<Coord>& cells, Coord p, int axis) {
    // u and v are the axes across the edge; a and b step from p to the cells on its low sides. Two
    // cells side by side share a flat face there, so no line shows. Two that touch only diagonally
    // make in[0][0] equal in[1][1], both true or both false. Four cells bury the edge inside the
    // shape.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    bool in[2][2];
    int count = 0;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            Coord c = p;
            c[u] -= a;
            c[v] -= b;
            in[a][b] = cells.count(c) != 0;
            count += in[a][b];
        }
    return count == 1 || count == 3 || (count == 2 && in[0][0] == in[1][1]);
}

}  // namespace

engine::SceneObject& PuzzlePicture::Build(engine::World& world, const Level& level, int pieces) {
    engine::SceneObject& root = world.createObject("PuzzlePicture");
    const int pieceLayer = std::max(0, world.layers().layer("Piece"));
    int shown = 0;
    for (const auto& piece : level.pieces) {
        if (pieces >= 0 && shown >= pieces) break;
        ++shown;
        engine::SceneObject& o = world.createObject("Piece", &root.transform());
        o.setLayer(pieceLayer);
        o.transform().setLocalPosition(piece->localPos);
        o.addComponent<engine::MeshFilter>().setMesh(pieceMesh(*piece));
        auto& r = o.addComponent<engine::MeshRenderer>();
        engine::MaterialPropertyBlock block;
        if (piece->hasMaterial()) {
            r.setSharedMaterial(MaterialFinder::GetMaterial(piece->materialName, MaterialType::Standard));
            block.setColor(engine::Material::kMainColor, engine::Colors::white);
        } else {
            r.setSharedMaterial(MaterialFinder::GetMaterial("color", MaterialType::Standard));
            block.setColor(engine::Material::kMainColor, piece->color);
        }
        r.setPropertyBlock(block);
    }

    // The lattice: cell (coordinates c) spans c - 0.5 .. c + 0.5 in cell units around its localPos.
    std::set<Coord> cells;
    engine::Vector3 origin{0};
    for (const auto& cell : level.cells) {
        cells.insert({cell->coordinates.x, cell->coordinates.y, cell->coordinates.z});
        // Each cell overwrites the origin, so this relies on all cells lying on one grid with
        // GridSize steps.
        origin = cell->localPos - engine::Vector3(cell->coordinates) * Globals::GridSize;
    }
    auto line = std::make_shared<engine::Mesh>(engine::primitives::unitLine());
    auto material = std::make_shared<engine::Material>("Grid", "PictureGrid");
    material->setColor({1, 1, 1, 0.9f});
    const float d = Globals::GridSize;
    const float width = level.edgeWidth > 0 ? level.edgeWidth : Globals::EdgeWidth;
    // The unit line runs along y; turn it onto x or z.
    const engine::Quaternion turns[3] = {engine::euler({0, 0, 90}), engine::Quaternion(1, 0, 0, 0),
                                         engine::euler({90, 0, 0})};
    std::set<std::tuple<Coord, int>> done;
    for (const Coord& c : cells)
        for (int axis = 0; axis < 3; ++axis)
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b) {
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    Coord p = c;  // the lattice corner at the edge's low end, cell corners at +0/+1
                    p[u] += a;
                    p[v] += b;
                    // Up to four cells share an edge; recording it before the test means it is
                    // judged and drawn once.
                    if (!done.insert({p, axis}).second || !edgeShows(cells, p, axis)) continue;
                    // For p (0, 0, 0) along x this gives origin + (-0.5, -0.5, -0.5) * d, and the
                    // next line moves it to (0, -0.5, -0.5) * d, the middle of that edge of cell
                    // (0, 0, 0).
                    engine::Vector3 centre = origin + (engine::Vector3(p[0], p[1], p[2]) - 0.5f) * d;
                    centre[axis] += 0.5f * d;
                    engine::SceneObject& o = world.createObject("GridEdge", &root.transform());
                    o.transform().setLocalPositionAndRotation(centre, turns[axis]);
                    // Scale applies before the turn, so the length is y for all three axes; the
                    // extra width closes the corners where lines meet.
                    o.transform().setLocalScale({width, d + width, width});
                    o.addComponent<engine::MeshFilter>().setSharedMesh(line);
                    o.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
                }
    return root;
}

}  // namespace Tessorin
