// Mesh development view: builds a piece's meshes with PieceMeshGen (the close-up mesh,
// then the first miniature builder's lod2), waits 0.3 s of game time and shows lod0, or
// lod2 with `_lod1` set, on its own mesh. The whole arrays are handed over, tails included.
#pragma once

#include <memory>

#include "core/puzzle/Piece.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshFilter.h"

class PieceMeshGenerationMono : public engine::Behaviour {
public:
    bool _lod1 = false;  // scene setting: show lod2 instead of lod0

    // The caller starts the routine; the piece is kept alive until it ends.
    engine::Routine UpdatePieceAndDraw(std::shared_ptr<Tessorin::Piece> piece);
    void DrawMesh(const Tessorin::Piece& piece);

    const engine::MeshPtr& shownMesh() const { return _mesh; }

protected:
    void onStarted() override;

private:
    engine::MeshPtr _mesh;
    engine::Ref<engine::MeshFilter> _meshFilter;
};
