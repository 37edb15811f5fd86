/*
 * Runs a spawn as one outer routine that awaits the grid and then the pieces. The outer routine
 * owns the level and the options, so the inner ones can take them by reference across their waits.
 * A running number tells a spawn whether it is still the current one after handing control to its
 * callback.
 */
#include "play/PuzzleLoader.h"

#include <string>

#include "core/facades/ISoundEffects.h"
#include "core/puzzle/Level.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "play/CirclePosDistributor.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"
#include "play/PuzzlePosition.h"

namespace {
// A spawn duration up to this places everything without waiting between items.
constexpr float kInstant = 0.01f;
// A pause between grid and pieces must be longer than this to be waited for.
constexpr float kMinPause = 0.1f;
constexpr float kSlotMargin = 0.12f;
}  // namespace

void PuzzleLoader::SpawnPuzzle(std::shared_ptr<Tessorin::Level> level, LoadOptions options) {
    // Refused before anything is stopped, so a running spawn carries on.
    if (!level) {
        engine::log::warning("[PuzzleLoader] No level to spawn");
        return;
    }
    // Fired while the old spawn still counts as loading; its routine is stopped afterwards.
    if (_loadingPuzzle) FireLoadingCancelled();
    stopAllRoutines();
    _loadingPuzzle = true;
    // Bounds and angle are set before the routine starts, so they are in place before the first
    // cell appears.
    SetMetaData(*level);
    if (options.recenterPuzzle)
        if (PuzzlePosition* position = _puzzlePosition.get()) position->RecenterPuzzle(false);
    startRoutine(_SpawnPuzzle(std::move(level), std::move(options), ++_spawn));
}

void PuzzleLoader::ClearPuzzle() {
    // Stopped before the clearing, so no further cell or piece is added to the emptied puzzle.
    // LoadingCancelled is not fired here.
    stopAllRoutines();
    ++_spawn;
    _loadingPuzzle = false;
    if (Grid* grid = _grid.get()) grid->Clear();
    if (PieceCollection* pieces = _pieceCollection.get()) pieces->Clear();
}

void PuzzleLoader::RecenterPuzzle(bool applyAngle) {
    if (PuzzlePosition* position = _puzzlePosition.get()) position->RecenterPuzzle(applyAngle);
}

void PuzzleLoader::SetMetaData(const Tessorin::Level& level) {
    PuzzlePosition* position = _puzzlePosition.get();
    if (!position) return;
    position->SetLoadedLocalBounds(level.bounds);
    position->SetAngle(level.angle);
}

engine::Routine PuzzleLoader::_SpawnPuzzle(std::shared_ptr<Tessorin::Level> level, LoadOptions options, unsigned spawn) {
    // Awaited even for a time of 0, so the first cell comes after SpawnPuzzle has returned.
    co_await engine::wait_seconds(options.timeBeforeSpawn);
    if (options.spawnGrid) {
        co_await SpawnGrid(*level, options);
        if (options.spawnPieces && options.timeBetweenGridAndPieces > kMinPause)
            co_await engine::wait_seconds(options.timeBetweenGridAndPieces);
    }
    if (options.spawnPieces) co_await SpawnPieces(*level, options);
    co_await engine::wait_seconds(options.timeAfterSpawn);
    if (options.CallBack) options.CallBack();
    // If this is spawn 4 and the callback started spawn 5, the numbers differ and 4 ends without
    // reporting itself loaded.
    if (spawn != _spawn) co_return;
    engine::log::info("[PuzzleLoader] Spawned " + level->levelName + ": " + std::to_string(level->cells.Count()) +
                      " cells, " + std::to_string(level->pieces.Count()) + " pieces");
    // Cleared before the event, so a listener that starts another spawn does not trigger
    // LoadingCancelled.
    _loadingPuzzle = false;
    FirePuzzleLoaded();
    if (Grid* grid = _grid.get()) grid->CheckIfGridComplete();
}

engine::Routine PuzzleLoader::SpawnGrid(const Tessorin::Level& level, const LoadOptions& options) {
    const int count = level.cells.Count();
    if (!_grid || count == 0) co_return;
    const bool instant = options.gridSpawnDuration <= kInstant;
    // The empty level has returned above, so this never divides by zero. 2 seconds for 40 cells
    // gives 0.05 each; as each wait lasts at least a frame, many cells can take longer than the
    // set duration.
    const float interval = options.gridSpawnDuration / static_cast<float>(count);
    for (const auto& cell : level.cells) {
        // Fetched again for each cell, because the grid may have gone during a wait.
        Grid* grid = _grid.get();
        if (!grid) co_return;
        GridCell* added = grid->AddCellAtLocalPos(*cell, options.spawnSolved);
        // If no cell was added, the sound plays where it would have been.
        if (options.playSpawnAudio)
            if (ISoundEffects* sounds = ISoundEffects::Current())
                sounds->PlayGridPop(added ? added->transform().position() : grid->transform().transformPoint(cell->localPos));
        if (!instant) co_await engine::wait_seconds(interval);
    }
}

engine::Routine PuzzleLoader::SpawnPieces(const Tessorin::Level& level, const LoadOptions& options) {
    const int count = level.pieces.Count();
    if (!_pieceCollection || count == 0) co_return;
    Grid* grid = _grid.get();
    const engine::Vector3 centre = grid ? grid->transform().position() : transform().position();
    if (CirclePosDistributor* marker = _piecesPositions.get()) marker->transform().setPosition(centre);
    const bool instant = options.piecesSpawnDuration <= kInstant;
    // Without a PuzzlePosition the slots of an earlier spawn must not be reused; with the list
    // empty, unsolved pieces go to the centre.
    if (PuzzlePosition* position = _puzzlePosition.get()) position->GetPiecePositionsAroundPuzzle(count, kSlotMargin, _positions);
    else _positions.clear();
    const float interval = options.piecesSpawnDuration / static_cast<float>(count);
    std::size_t i = 0;
    for (const auto& piece : level.pieces) {
        PieceCollection* collection = _pieceCollection.get();
        if (!collection) co_return;
        if (PieceView* view = collection->CreatePiece(*piece, options.spawnSolved, options.spawnPieceEdges)) {
            for (const auto& segment : piece->segments) view->AddSegment(segment->localPos, segment->coordinates, options.spawnSolved);
            if (options.spawnSolved) {
                view->InitOnGrid(piece->localPos, piece->localRot);
            } else {
                view->PositionPiece(i < _positions.size() ? _positions[i] : centre);
                view->CorrectCenter();
                view->AddRandomRotation();
            }
        }
        // Counts pieces that could not be created too, so the others keep their own slots.
        ++i;
        if (!instant) co_await engine::wait_seconds(interval);
    }
}
