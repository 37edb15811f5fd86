#include "play/GridCompletionView.h"

#include "core/models/ColorTheme.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "play/Grid.h"
#include "play/GridDrawer.h"
#include "play/PieceCollection.h"

namespace {

// The look until a theme is loaded.
const ColorTheme& DefaultTheme() {
    static const ColorTheme theme;
    return theme;
}

}  // namespace

void GridCompletionView::ForceSetup() {
    State* s = state();
    if (Grid* grid = _grid.get()) {
        connections() += grid->OnGridComplete.subscribe([this] { TurnGridSolved(); });
        connections() += grid->OnGridIncomplete.subscribe([this] { TurnGridUnsolved(); });
        connections() += grid->OnCleared.subscribe([this] { TurnGridUnsolved(); });
        connections() += grid->OnAdded.subscribe([this](GridCell* c) { UpdateIfEditing(c); });
        connections() += grid->OnRemoved.subscribe([this](GridCell* c) { UpdateIfEditing(c); });
    }
    if (s) {
        connections() += s->gameState.modeChanged.subscribe([this](Mode m) { PuzzleSongPlayingChanged(m); });
        connections() += s->activeLevel.gridStyle.OnShowGridOnSolvedChanged.subscribe([this] { UpdateGridIfSolved(); });
    }
    TurnGridUnsolved();
}

void GridCompletionView::Colour(bool solved) {
    if (!_gridMaterial) return;
    const State* s = state();
    const ColorTheme* active = s ? s->colorThemeModel.ActiveTheme.get() : nullptr;
    const ColorTheme& theme = active ? *active : DefaultTheme();
    _gridMaterial->setColor(solved ? theme.gridSolved : theme.gridUnsolved);
}

void GridCompletionView::TurnGridSolved() {
    if (!active) return;
    if (const PieceCollection* pieces = _pieces.get(); pieces && pieces->HasMisplacedPieces()) {
        TurnGridUnsolved();
        return;
    }
    engine::log::info("[GridCompletionView] Turn grid to solved");
    const State* s = state();
    const bool visible = !s || s->activeLevel.gridStyle.showGridOnSolved();
    if (GridDrawer* drawer = _gridDrawer.get()) drawer->SetGridVisibility(visible);
    Colour(visible);
}

void GridCompletionView::TurnGridUnsolved() {
    const State* s = state();
    if (!active || (s && s->gameState.mode() == Mode::puzzleSong)) return;
    stopAllRoutines();
    if (GridDrawer* drawer = _gridDrawer.get()) drawer->SetGridVisibility(true);
    Colour(false);
}

void GridCompletionView::PuzzleSongPlayingChanged(Mode mode) {
    if (mode == Mode::puzzleSong) TurnGridSolved();
    else TurnGridUnsolved();
}

void GridCompletionView::UpdateGridIfSolved() {
    if (const Grid* grid = _grid.get(); grid && grid->GridIsComplete()) TurnGridSolved();
}

void GridCompletionView::UpdateIfEditing(GridCell*) {
    const State* s = state();
    if (!s || s->gameState.mode() != Mode::editor) return;
    stopAllRoutines();
    startRoutine(CheckAfterAFrame());
}

engine::Routine GridCompletionView::CheckAfterAFrame() {
    co_await engine::next_frame();
    Grid* grid = _grid.get();
    if (!grid) co_return;
    grid->CheckIfGridComplete();
    const PieceCollection* pieces = _pieces.get();
    if (!grid->GridIsComplete() || (pieces && pieces->HasMisplacedPieces())) TurnGridUnsolved();
    else TurnGridSolved();
}
