// Out-of-line parts of the play stand-ins.
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "play/ActiveLevelService.h"
#include "play/GameModeService.h"
#include "play/Grid.h"

// Carries controller actions into the shared state and measures the space the grid's cells fill.
// Each service registers OnAction with the Dispatcher when built and unregisters it when
// destroyed, while its event subscriptions sit in _connections. PuzzlePosition passes its result
// through a marker transform, which GetLocalBounds moves and GetBoundsCenter reads.
GameModeService::GameModeService(State& state, PuzzleLoader* loader) : _state(state), _loader(loader) {
    _connections += SubscribeMethod(state.activeLevel.onLevelOpened, this, &GameModeService::ToPuzzle);
    _connections += SubscribeMethod(state.activeLevel.onActiveLevelChanged, this, &GameModeService::ToPuzzle);
    Dispatcher::Register(this, &GameModeService::OnAction);
}

GameModeService::~GameModeService() { Dispatcher::Unregister(this, &GameModeService::OnAction); }

void GameModeService::OnAction(const ControllerAction& action) {
    // The type test must come before As, which takes the action to be a SetGameModeAction.
    if (action.type != ControllerActionType::SET_GAME_MODE) return;
    _state.gameState.setMode(action.As<SetGameModeAction>().mode);
}

void GameModeService::ToPuzzle() {}

ActiveLevelService::ActiveLevelService(PuzzleLoader* loader, Grid* grid, State& state)
    : _loader(loader), _grid(grid), _state(state) {
    // A null grid is accepted: the service still handles style actions but does not hear of a
    // completed grid.
    if (grid) _connections += SubscribeMethod(grid->OnGridComplete, this, &ActiveLevelService::OnGridComplete);
    Dispatcher::Register(this, &ActiveLevelService::OnAction);
}

ActiveLevelService::~ActiveLevelService() { Dispatcher::Unregister(this, &ActiveLevelService::OnAction); }

void ActiveLevelService::OnAction(const ControllerAction& action) {
    GridStyle& style = _state.activeLevel.gridStyle;
    if (action.type == ControllerActionType::SET_GRID_STYLE) {
        const auto& a = action.As<SetGridStyleAction>();
        style.setEdgeWidth(a.edgeWidth);
        style.setDotSize(a.dotSize);
        style.setFaceOffset(a.faceOffset);
    } else if (action.type == ControllerActionType::SET_GRID_SOLVED_STATE) {
        style.setShowGridOnSolved(action.As<SetGridVisibleOnSolveAction>().visible);
    }
}

#include "core/base/Globals.h"
#include "engine/core/SceneObject.h"
#include "play/GridCell.h"
#include "play/PuzzlePosition.h"
#include "play/PuzzleLoader.h"

// Works in the grid's local frame, so turning the grid does not change the box. With no grid or no
// cells it returns a default box and leaves the marker where it was.
engine::Bounds PuzzlePosition::GetLocalBounds() {
    Grid* grid = _grid.get();
    if (!grid || grid->cells.empty()) return {};
    const engine::Transform& frame = grid->transform();
    bool first = true;
    engine::Bounds bounds;
    const engine::Vector3 half(Globals::GridSizeHalf);
    for (const auto& [key, cell] : grid->cells) {
        if (!cell) continue;
        const engine::Vector3 p = frame.inverseTransformPoint(cell->transform().position());
        const engine::Bounds cube{p, half};
        // The first cube replaces the default box; merging with it would pull the result towards a
        // place where there may be no cell. Cells centred at x = 0, 1 and 2 give a centre of x =
        // 1.
        if (first) bounds = cube;
        else bounds.encapsulate(cube);
        first = false;
    }
    if (engine::Transform* marker = _boundsCenter.get()) marker->setPosition(frame.transformPoint(bounds.center));
    return bounds;
}

// Without recalc this is the marker's current world position, which may predate changes to the
// cells. With no marker, the object's own position is returned and recalc has no effect on it.
engine::Vector3 PuzzlePosition::GetBoundsCenter(bool recalc) {
    if (recalc) GetLocalBounds();
    if (engine::Transform* marker = _boundsCenter.get()) return marker->position();
    return transform().position();
}
