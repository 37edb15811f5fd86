// Turns a Level into the puzzle in play, in timed steps so the puzzle visibly builds
// itself: the target cells one by one, each with a pop, a pause, then the pieces, on
// their slots round the puzzle with a random spin or in their solved places. Durations
// come from the spawn's LoadOptions; every wait counts game time and resumes no earlier
// than the next frame. Only one spawn runs: a new one cancels the running one (keeping
// what it had added). There is one loader in the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "play/LoadOptions.h"

namespace Tessorin {
class Level;
}
class CirclePosDistributor;
class Grid;
class PieceCollection;
class PuzzlePosition;

class PuzzleLoader : public engine::Behaviour {
public:
    // A spawn ran to its end (after its CallBack); a new spawn interrupted a running one.
    engine::Event<> PuzzleLoaded;
    engine::Event<> LoadingCancelled;

    // Scene wiring.
    engine::Ref<PuzzlePosition> _puzzlePosition;
    engine::Ref<Grid> _grid;
    engine::Ref<CirclePosDistributor> _piecesPositions;
    engine::Ref<PieceCollection> _pieceCollection;

    // Starts spawning `level` and returns at once; what is in play stays (callers clear
    // first). A null level is refused with a log line.
    void SpawnPuzzle(std::shared_ptr<Tessorin::Level> level, LoadOptions options = {});
    bool IsLoadingPuzzle() const { return _loadingPuzzle; }
    // Ends a running spawn where it stands (no CallBack, no PuzzleLoaded), then empties the
    // grid and the pieces.
    void ClearPuzzle();
    void RecenterPuzzle(bool applyAngle);

private:
    engine::Routine _SpawnPuzzle(std::shared_ptr<Tessorin::Level> level, LoadOptions options, unsigned spawn);
    engine::Routine SpawnGrid(const Tessorin::Level& level, const LoadOptions& options);
    engine::Routine SpawnPieces(const Tessorin::Level& level, const LoadOptions& options);
    void SetMetaData(const Tessorin::Level& level);
    void FirePuzzleLoaded() { PuzzleLoaded.fire(); }
    void FireLoadingCancelled() { LoadingCancelled.fire(); }

    bool _loadingPuzzle = false;
    // Counts spawns and clears, so a spawn whose CallBack started another or cleared the
    // puzzle stops there.
    unsigned _spawn = 0;
    std::vector<engine::Vector3> _positions;
};
