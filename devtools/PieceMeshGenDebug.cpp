/*
 * Builds debug meshes along one of two paths, chosen at start by whether puzzle is empty. The
 * coordinate path fills _piece, then leaves it to a delayed DrawMesh to pass it to the generator
 * component as a routine. The puzzle path parses into _level, rebuilds each piece's mesh data and
 * makes two child objects per piece, without using DrawMesh.
 */
#include "devtools/PieceMeshGenDebug.h"

#include "core/base/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "meshing/PieceMeshGen.h"
#include "meshing/PieceMeshGen2.h"
#include "puzzle/Loading.h"
#include "puzzle/MaterialFinder.h"
#include "puzzle/PuzzleParser.h"

void PieceMeshGenDebug::onStarted() {
    _gen = object().getComponent<PieceMeshGenerationMono>();
    _renderer = object().getComponent<engine::MeshRenderer>();
    if (puzzle.empty()) {
        for (const engine::Vector3Int& c : coords) {
            auto segment = std::make_shared<Tessorin::Segment>();
            segment->coordinates = c;
            _piece->AddSegment(segment);
        }
        _piece->level = _level.get();  // no cells: the miniature sees only the piece
        invoke([this] { DrawMesh(); }, 0.5f);
        return;
    }
    // The reader's own meshes are rebuilt below in the grid's frame, so its result does not matter.
    Tessorin::PuzzleParser().LevelFromJson(Loading::FromText(puzzle, "PieceMeshGenDebug"), _level);
    if (!_level) return;
    for (int i = 0; i < _level->pieces.Count(); ++i) {
        const auto piece = _level->pieces.Get(i);
        PieceMeshGen::PopulateMeshInfo(*piece, true, {}, {});
        PieceMeshGen2::PopulateLod2Info(*piece, {}, {}, 0.003f);
        // Both children take the same vertices and normals; only the triangle list and the colour
        // differ.
        AddChild(*piece, piece->lod2.tris, piece->color);
        AddChild(*piece, piece->lod2.edgeTris, engine::Colors::white);
    }
}

void PieceMeshGenDebug::AddChild(const Tessorin::Piece& piece, const std::vector<int>& triangles, engine::Color color) {
    engine::SceneObject& child = world().createObject("piece", &transform());
    TransformUtils::ResetTransform(child.transform());
    auto& filter = child.addComponent<engine::MeshFilter>();
    auto& renderer = child.addComponent<engine::MeshRenderer>();
    renderer.setSharedMaterial(Tessorin::MaterialFinder::GetMaterial("Color", Tessorin::MaterialType::Unlit));
    auto mesh = std::make_shared<engine::Mesh>("piece");
    mesh->setVertices(piece.lod2.verts);
    mesh->setNormals(piece.lod2.norms);
    mesh->setTriangles(triangles);
    // The children ask for the same material by name, so the colour goes into a property block and
    // not into the material. The block is reused, so its colour is set again for each child.
    _propBlock.setColor("_Color", color);
    renderer.setPropertyBlock(_propBlock);
    filter.setMesh(std::move(mesh));
}

void PieceMeshGenDebug::DrawMesh() {
    // Each component is optional and tested by itself, so without a generator the renderer still
    // gets its material.
    if (_gen) startRoutine(_gen->UpdatePieceAndDraw(_piece));
    if (_renderer) {
        _renderer->setSharedMaterial(Tessorin::MaterialFinder::GetMaterial(material, Tessorin::MaterialType::Standard));
        if (engine::Material* own = _renderer->material()) own->setColor(engine::Colors::white);
    }
}
