// Mesh debug view a developer places in a test scene. With a puzzle document it shows the
// solved-puzzle miniature of every piece of that puzzle, assembled in the grid's frame:
// per piece a child "piece" with its coloured surface and one with its white seams, both
// unlit. Without one it builds a test piece from `coords` and, half a second after it
// starts, has the PieceMeshGenerationMono on its object show it, in white with the
// standard material of `material`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/puzzle/Level.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "meshing/PieceMeshGenerationMono.h"

class PieceMeshGenDebug : public engine::Behaviour {
public:
    // Scene settings.
    std::string puzzle;  // puzzle JSON; when set, coords is ignored
    std::vector<engine::Vector3Int> coords;
    std::string material;

    void DrawMesh();

    const std::shared_ptr<Tessorin::Level>& level() const { return _level; }
    const std::shared_ptr<Tessorin::Piece>& testPiece() const { return _piece; }

protected:
    void onStarted() override;

private:
    void AddChild(const Tessorin::Piece& piece, const std::vector<int>& triangles, engine::Color color);

    engine::Ref<PieceMeshGenerationMono> _gen;
    engine::Ref<engine::MeshRenderer> _renderer;
    std::shared_ptr<Tessorin::Piece> _piece = std::make_shared<Tessorin::Piece>();
    std::shared_ptr<Tessorin::Level> _level = std::make_shared<Tessorin::Level>();
    engine::MaterialPropertyBlock _propBlock;
};
