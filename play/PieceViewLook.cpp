// PieceView's look: its mesh, colour and material, flashes, edges, and the alert a placed
// piece raises while some of its segments are off their cells.
#include <cmath>
#include <limits>

#include "core/base/Globals.h"
#include "core/facades/INotePlayer.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"
#include "puzzle/MaterialFinder.h"

// Draws a piece as a mesh or as coloured segments and runs the alert for segments off their cells.
// SetMaterial shows the segments only for an empty name, and then also clears the mesh.
// CheckUnplacedPieceSegments starts strobing and resets the state PingStep uses to play the note
// AlertNote picks; StopAlerts turns strobing and the _pinging flag off.
void PieceView::DrawMesh(Tessorin::Piece& piece) {
    if (!_mesh) {
        _mesh = std::make_shared<engine::Mesh>("PieceMesh");
        if (engine::MeshFilter* filter = _meshFilter.get()) filter->setMesh(_mesh);
    }
    const MeshLOD& lod = _bevelled ? piece.lod0 : piece.lod1;
    _mesh->clear();
    _mesh->setVertices(lod.verts);
    _mesh->setNormals(lod.norms);
    _mesh->setTriangles(lod.tris);
    engine::MeshRenderer* renderer = _meshRenderer.get();
    if (_matName.empty()) {
        if (renderer) renderer->setSharedMaterial(Tessorin::MaterialFinder::GetMaterial("color", Tessorin::MaterialType::Standard));
        _propBlock.setColor("_Color", _color);
    } else {
        SetMaterial(_matName);
        // SetMaterial has just stored the material's colour in _color. The block carries white
        // instead, so that colour does not reach the mesh through the block.
        _propBlock.setColor("_Color", {1, 1, 1, 1});
    }
    if (renderer) renderer->setPropertyBlock(_propBlock);
}

void PieceView::SetMaterial(const std::string& name) {
    setMatName(name);
    setColor(Tessorin::MaterialFinder::GetMaterialColor(name));
    if (name.empty() && _mesh) _mesh->clear();
    if (engine::MeshRenderer* renderer = _meshRenderer.get()) {
        renderer->setSharedMaterial(Tessorin::MaterialFinder::GetMaterial(name, Tessorin::MaterialType::Standard));
        if (engine::Material* own = renderer->material()) {
            // Siblings cycle through five texture offsets: index 7 gives k = 2 and an offset of
            // 0.4 on both axes, and index 5 shares offset 0 with index 0.
            const float k = static_cast<float>(transform().siblingIndex() % 5);
            own->setVector("_Tiling", {Globals::GridSize * 6, Globals::GridSize * 6, k * 0.2f, k * 0.2f});
            own->setColor(engine::Color{1, 1, 1, 1});
        }
    }
    for (auto [key, s] : segments) s->SetRenderVisible(name.empty());
}

void PieceView::SetMeshEmission(const engine::Color& color) {
    if (engine::MeshRenderer* renderer = _meshRenderer.get())
        if (engine::Material* own = renderer->material()) own->setColor("_Emission", color);
}

void PieceView::SetColor(const engine::Color& color) {
    setColor(color);
    for (auto [key, s] : segments) {
        s->SetColor(color);
        s->SetRenderVisible(true);
    }
}

void PieceView::Flash(float duration) {
    for (auto [key, s] : segments) s->Flash(duration);
}

void PieceView::SetEdgeThickness(float thickness) {
    for (auto [key, s] : segments) s->SetEdgeThickness(thickness);
}

void PieceView::SetEdgeMaterial(bool solid) {
    for (auto [key, s] : segments) s->SetEdgeMaterial(solid ? _edgeColorSolid : _edgeColorProximity);
}

// Safe to repeat during an alert: it restarts the note loop. With three segments on cells and one
// off, the odd one gets (true, true) and the others (true, false). A piece with no segments counts
// as fully placed.
void PieceView::CheckUnplacedPieceSegments() {
    bool anyOff = false;
    for (auto [key, s] : segments)
        if (!s->onGridCell) {
            s->SetStrobing(true, true);
            anyOff = true;
        }
    if (!anyOff) {
        StopAlerts();
        return;
    }
    for (auto [key, s] : segments)
        if (s->onGridCell) s->SetStrobing(true, false);
    stopAllRoutines();
    _pinging = true;
    // Makes the next PingStep pick the note afresh, since the active level may differ from the
    // last alert's.
    _pingStarted = false;
}

void PieceView::StopAlerts() {
    for (auto [key, s] : segments) s->SetStrobing(false, true);
    // Cancels every routine on this view, not just ones tied to the alert.
    stopAllRoutines();
    _pinging = false;
}

// Keeps a running per-axis minimum and returns the last segment that lowered it, so map order
// matters: (0,1,0) then (1,0,0) returns the second. Null when there are no segments.
PieceSegment* PieceView::GetMinSegment() const {
    engine::Vector3 min(std::numeric_limits<float>::max());
    PieceSegment* result = nullptr;
    for (auto [key, s] : segments) {
        const engine::Vector3 lowered = glm::min(min, s->transform().localPosition());
        // Drops shorter than about 1e-5 are ignored as rounding noise. The first segment passes
        // because min starts at the largest float.
        if (engine::sqrMagnitude(min - lowered) >= 1e-10f) result = s;
        min = lowered;
    }
    return result;
}

// A main-campaign level without a menu note falls back to "F5" as other puzzles do.
std::string PieceView::AlertNote() {
    State* s = state();
    const auto& level = s ? s->activeLevel.level() : nullptr;
    if (!level || s->gameState.mode() != Mode::puzzle || level->category != Tessorin::Category::main) return "F5";
    const std::vector<std::string> notes = level->GetMenuNotes();
    if (notes.empty() || notes.back().empty()) return "F5";
    std::string note = notes.back();
    const char first = note.front();
    note.pop_back();
    // The last character is swapped for a new octave: "C4" becomes "C5" and "A3" becomes "A4".
    note += (first == 'A' || first == 'B') ? "4" : "5";
    return note;
}

// One step a frame while the alert lasts: the note sounds each time the strobe cycle,
// which shares this clock, starts again.
void PieceView::PingStep() {
    if (!_pingStarted) {
        _pingNote = AlertNote();
        // This seed lets a first phase of 0.2 sound at once, while one at or above 0.45 waits for
        // the next wrap.
        _previousPhase = 0.45f;
        _pingStarted = true;
    }
    const float phase = std::fmod(world().clock().unscaledTime(), Globals::StrobeSpeed);
    // The phase falls only when the cycle wraps. If StrobeSpeed were 0.5, times 0.48 and 0.52
    // would give 0.48 then 0.02, and the note plays. A frame longer than several cycles still
    // plays at most one.
    if (phase < _previousPhase)
        if (INotePlayer* player = INotePlayer::Current())
            player->PlayNote(_pingNote, PlayNoteOptions{Instrument::PianoOutOfGrid, false, engine::Vector3(0)});
    _previousPhase = phase;
}
