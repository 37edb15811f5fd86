// Base of the developer's prototype piece-mesh generators: a scene component that, when
// it starts, shows a mesh of its own on the object's mesh filter, adds a segment for each
// of `coords` to `piece` (linked as a piece links them) and builds once after a delay.
// A build that does not fit the generator's arrays logs, returns false and leaves the
// mesh as it was.
#pragma once

#include <memory>
#include <vector>

#include "core/puzzle/Piece.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/MeshFilter.h"

class PieceMeshPrototype : public engine::Behaviour {
public:
    std::vector<engine::Vector3Int> coords;    // scene setting
    std::shared_ptr<Tessorin::Piece> piece;    // scene setting: the piece that receives the segments

    // Builds the piece's mesh and hands it over; false (mesh unchanged) when it does not fit
    // or there is no piece.
    bool DrawMesh();
    // Fills the generator's arrays from the piece's segments; false when they overflow.
    virtual bool CreateShape(const Tessorin::Piece& piece) = 0;
    virtual void UpdateMesh() = 0;

    const engine::MeshPtr& shownMesh() const { return _mesh; }

    // Makes `mesh` when absent and, when `filter` is unset, takes the object's mesh filter
    // and shows the mesh on it.
    static void ShowOnOwnFilter(engine::Component& on, engine::MeshPtr& mesh, engine::Ref<engine::MeshFilter>& filter);

protected:
    // Seconds of game time from the start to the build.
    virtual float drawDelay() const = 0;
    void onStarted() override;

    engine::MeshPtr _mesh;

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
};
