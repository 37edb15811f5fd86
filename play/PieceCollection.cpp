/*
 * Owns the map from id to PieceView and keeps pool, selection and events in step with it.
 * CreatePiece takes a view from the pool, sets it up, adds it to the map and links its events to
 * the collection's own; the removal methods undo this through Release, which hands the view back
 * but leaves the map entry to its caller. The remaining methods walk the map to query, move or
 * mark pieces. Code that removes entries gathers their ids first, so the map is not changed while
 * it is being walked.
 */
#include "play/PieceCollection.h"

#include "core/base/RandomUtils.h"
#include "core/pools/ObjectPools.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "play/Grid.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"

void PieceCollection::Setup(State* state) {
    _state = state;
    if (Grid* grid = _grid.get()) connections() += grid->OnGridComplete.subscribe([this] { FlashPieces(); });
}

// Returns null when the pool is missing, has no object to give or gives one without a PieceView.
// The piece passed in is written to: it receives an id if it had none, and its index.
PieceView* PieceCollection::CreatePiece(Tessorin::Piece& piece, bool onGrid, bool spawnEdges) {
    ObjectPools* pools = ObjectPools::I();
    engine::SceneObject* o = pools && pools->Pieces ? pools->Pieces->Get() : nullptr;
    PieceView* view = o ? o->getComponent<PieceView>() : nullptr;
    if (!view) {
        engine::log::error("[PieceCollection] No piece to take from the piece pool");
        return nullptr;
    }
    engine::Transform& t = o->transform();
    t.setParent((onGrid ? _gridPiecesParent : _worldPiecesParent).get(), false);
    t.setLocalScale(engine::Vector3(1));
    t.setLocalPositionAndRotation(piece.localPos, piece.localRot);
    if (piece.id.empty()) piece.id = RandomUtils::RandomString(16);
    // Taken before the add, so the first piece gets 0 and the third gets 2.
    piece.index = Count();
    view->Setup(piece, _grid.get(), _worldPiecesParent.get(), this, spawnEdges);
    pieces.add(piece.id, view);
    // Kept on the view rather than in connections(), so that Release can cut the links of one
    // piece before its view goes back to the pool for reuse.
    view->collectionLinks += view->OnGridChanged.subscribe([this](bool placed) {
        if (placed) OnPieceAddedToGrid.fire();
        else OnPieceRemovedFromGrid.fire();
    });
    view->collectionLinks += view->OnRemovedAllSegments.subscribe([this](const std::string& id) { CheckToRemovePiece(id); });
    OnPieceAdded.fire(piece.id);
    return view;
}

void PieceCollection::Release(PieceView& view) {
    // Cut before Clear, so nothing the view raises while emptying can come back through these
    // links, for instance as a second RemovePiece.
    view.collectionLinks.disconnectAll();
    view.Clear();
    if (ObjectPools* pools = ObjectPools::I(); pools && pools->Pieces) pools->Pieces->Return(&view.object());
}

void PieceCollection::RemovePiece(const std::string& key) {
    const std::string id = key;  // the caller's text may live in the view that goes
    PieceView* view = pieces.get(id);
    if (!view) return;
    // Fired while the entry is still in the map and the view still has its content, so listeners
    // can look the piece up by id.
    OnPieceRemoved.fire(id);
    if (_selectedPieceView == view) SelectPiece("");
    // Comes before the grid cells are cleared, so that step is not reported as
    // OnPieceRemovedFromGrid; listeners get OnPieceRemoved alone.
    view->collectionLinks.disconnectAll();
    if (view->onGrid()) view->ClearGridCells();
    Release(*view);
    pieces.remove(id);
}

void PieceCollection::DeleteSelected() {
    if (_selectedPieceView) RemovePiece(_selectedPieceView->id);
}

void PieceCollection::Clear() {
    // Remembered so that the deselection is announced once, after the map is empty, and not at all
    // when nothing was selected.
    const bool hadSelection = _selectedPieceView != nullptr;
    for (auto [id, view] : pieces) {
        Release(*view);
        OnPieceRemoved.fire(id);
    }
    pieces.clear();
    if (hadSelection) SelectPiece("");
}

void PieceCollection::ClearEmptyPieces() {
    // Entries leave the map only after the walk. Unlike in RemovePiece, the view is already
    // released when OnPieceRemoved fires.
    std::vector<std::string> empty;
    for (auto [id, view] : pieces)
        if (view->segments.empty()) {
            if (_selectedPieceView == view) SelectPiece("");
            Release(*view);
            OnPieceRemoved.fire(id);
            empty.push_back(id);
        }
    for (const std::string& id : empty) pieces.remove(id);
}

void PieceCollection::ClearOffGridPieces() {
    std::vector<std::string> loose;
    for (auto [id, view] : pieces)
        if (!view->onGrid()) loose.push_back(id);
    for (const std::string& id : loose) RemovePiece(id);
}

void PieceCollection::SelectPiece(const std::string& id) {
    PieceView* view = pieces.get(id);
    _selectedPieceView = view;
    OnPieceSelected.fire(view ? id : std::string());
}

bool PieceCollection::HasPiece(const PieceView* piece) const {
    for (auto [id, view] : pieces)
        if (view == piece) return true;
    return false;
}

int PieceCollection::PiecesWithColor(const engine::Color& color) const {
    int n = 0;
    for (auto [id, view] : pieces) {
        const engine::Color d = view->color() - color;
        // Squared distance over all four channels, alpha included. A difference of 0.000005 in one
        // channel gives 2.5e-11 and counts as equal; 0.004 gives 1.6e-5 and does not.
        n += d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
    return n;
}

std::vector<PieceView*> PieceCollection::GetAllPieces() const {
    std::vector<PieceView*> out;
    for (auto [id, view] : pieces) out.push_back(view);
    return out;
}

std::vector<PieceView*> PieceCollection::GetLoosePieces() const {
    std::vector<PieceView*> out;
    GetLoosePieces(out);
    return out;
}

// Pieces without segments are left out, so this list can be shorter than CountOffGrid says.
void PieceCollection::GetLoosePieces(std::vector<PieceView*>& out) const {
    out.clear();
    for (auto [id, view] : pieces)
        if (!view->onGrid() && !view->segments.empty()) out.push_back(view);
}

std::vector<PieceView*> PieceCollection::GetPlacedPieces() const {
    std::vector<PieceView*> out;
    for (auto [id, view] : pieces)
        if (view->onGrid()) out.push_back(view);
    return out;
}

int PieceCollection::SegmentCount() const {
    int n = 0;
    for (auto [id, view] : pieces) n += static_cast<int>(view->segments.size());
    return n;
}

int PieceCollection::CountOnGrid() const {
    int n = 0;
    for (auto [id, view] : pieces) n += view->onGrid();
    return n;
}

// Only pieces on the grid can be misplaced; a loose one never makes this true.
bool PieceCollection::HasMisplacedPieces() const {
    for (auto [id, view] : pieces)
        if (view->onGrid() && !view->FullyOnGrid()) return true;
    return false;
}

void PieceCollection::TranslateAllLoosePieces(const engine::Vector3& translation) {
    for (auto [id, view] : pieces)
        if (!view->onGrid()) view->transform().setPosition(view->transform().position() + translation);
}

// Swings each loose piece about the vertical axis through origin and turns it by the same angle,
// so the group keeps its layout. With origin (1,0,0) and a half turn, a piece at (3,0,0) has
// offset (2,0,0), which becomes (-2,0,0) and lands it at (-1,0,0).
void PieceCollection::RotateAllLoosePiecesAround(float angle, const engine::Vector3& origin) {
    const engine::Quaternion turn = engine::angleAxis(angle, engine::Vec3::up);
    for (auto [id, view] : pieces)
        if (!view->onGrid()) {
            engine::Transform& t = view->transform();
            t.setPositionAndRotation(origin + turn * (t.position() - origin), turn * t.rotation());
        }
}

// Positions are dealt out in map order, to placed pieces as well. Surplus positions are ignored,
// and pieces beyond the end of the list stay where they are.
void PieceCollection::SetPiecesToPos(const std::vector<engine::Vector3>& pos) {
    std::size_t i = 0;
    for (auto [id, view] : pieces) {
        if (i >= pos.size()) break;
        view->transform().setPosition(pos[i++]);
        view->CorrectCenter();
    }
}

// Does nothing before Setup, until the tutorial's intro steps are completed, or in a mode other
// than the four tested.
void PieceCollection::FlashPieces() {
    if (!_state || !_state->tutorialModel.introStepsCompleted()) return;
    const Mode mode = _state->gameState.mode();
    if (mode != Mode::puzzle && mode != Mode::editor && mode != Mode::title && mode != Mode::credits) return;
    for (auto [id, view] : pieces) view->Flash(0.5f);
}

void PieceCollection::SetPiecesVisiblity(bool visible) {
    for (auto [id, view] : pieces) view->object().setActive(visible);
}

void PieceCollection::AddRotationToPieces() {
    for (auto [id, view] : pieces) view->AddRandomRotation();
}

// The first placed piece with a segment at pos decides the answer. With both flags false this is a
// pure query; with both true the off-grid marking runs last and is the one that stays.
bool PieceCollection::HasSegmentAtGridCellPos(const engine::Vector3& pos, bool markOnGrid, bool markOffGrid) {
    for (auto [id, view] : pieces) {
        if (!view->onGrid()) continue;
        PieceSegment* s = view->GetSegmentAtWorldPos(pos);
        if (!s) continue;
        if (markOnGrid) {
            s->UpdateProximityValue();
            s->onGridCell = true;
            s->SetStrobing(false, true);
            view->CheckUnplacedPieceSegments();
        }
        if (markOffGrid) {
            s->UpdateProximityValue();
            s->onGridCell = false;
            s->SetStrobing(true, true);
            view->CheckUnplacedPieceSegments();
        }
        return true;
    }
    return false;
}
