/*
 * Loads a packaged puzzle document by name, has it parsed into a level and passes that level to
 * the puzzle loader to spawn. The title and credits calls both end in Show, which also makes the
 * level the active one, turns the grid and starts a routine that recentres the puzzle one frame
 * later. Language changes arrive through the subscription made in the constructor.
 */
#include "play/StaticPuzzleLoader.h"

#include "core/framework/SceneFinder.h"
#include "core/localisation/Localisation.h"
#include "core/puzzle/Level.h"
#include "core/state/GameState.h"
#include "core/models/ActiveLevel.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "play/Grid.h"
#include "play/LoadOptions.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzlePosition.h"
#include "puzzle/Loading.h"
#include "puzzle/StageSetParser.h"
#include "puzzle/loaders/StaticPuzzleNames.h"

namespace {

constexpr float kSpawnDuration = 0.5f;

// Without a scene finder or a grid the turn is skipped.
void TurnGrid() {
    SceneFinder* finder = SceneFinder::I();
    if (Grid* grid = finder ? finder->grid().get() : nullptr) grid->transform().setLocalRotation(StaticPuzzleLoader::GetRot());
}

}  // namespace

StaticPuzzleLoader::StaticPuzzleLoader(PuzzleLoader* loader, ActiveLevel& activeLevel, GameState& gameState,
                                       PuzzlePosition* puzzlePosition)
    : _loader(loader),
      _stageSetParser(std::make_unique<Tessorin::StageSetParser>()),
      _activeLevel(activeLevel),
      _gameState(gameState),
      _puzzlePosition(puzzlePosition),
      _currentTitleString(LanguageToTitlePuzzle()) {
    _connections += Localisation::OnLanguageChanged().subscribe(engine::Subscriber::of(this), [this] { CheckToReloadTitle(); });
}

// Defined here, where the parser's header is included: the class header only forward-declares
// StageSetParser, and unique_ptr needs the complete type to delete it.
StaticPuzzleLoader::~StaticPuzzleLoader() = default;

std::string StaticPuzzleLoader::LanguageToTitlePuzzle() {
    // The three Chinese settings share one document, so a switch between them gives the same name.
    // Languages without a case of their own get the English one.
    switch (Localisation::language()) {
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return std::string(StaticPuzzleNames::introFullZh);
        case Language::Japanese: return std::string(StaticPuzzleNames::introFullJa);
        case Language::Korean: return std::string(StaticPuzzleNames::introFullKo);
        default: return std::string(StaticPuzzleNames::introFullEn);
    }
}

void StaticPuzzleLoader::CheckToReloadTitle() {
    if (_gameState.mode() != Mode::title) return;
    const std::string title = LanguageToTitlePuzzle();
    if (title == _currentTitleString) return;
    _currentTitleString = title;
    LoadTitlePuzzle(nullptr);
    _gameState.setMode(Mode::title);
}

void StaticPuzzleLoader::LoadTitlePuzzle(std::function<void()> callback) {
    // The clear comes before the document is read, so it happens even when the new puzzle then
    // cannot be shown.
    if (PuzzleLoader* loader = _loader.get()) loader->ClearPuzzle();
    Show(LanguageToTitlePuzzle(), std::move(callback));
}

void StaticPuzzleLoader::LoadCreditsPuzzle(std::function<void()> callback) {
    Show(std::string(StaticPuzzleNames::credits), std::move(callback));
}

void StaticPuzzleLoader::Show(const std::string& fileName, std::function<void()> callback) {
    LoadOptions options;
    options.gridSpawnDuration = kSpawnDuration;
    options.piecesSpawnDuration = kSpawnDuration;
    options.recenterPuzzle = options.spawnGrid = options.spawnPieces = true;
    // Copied, not moved: the failure branch below still has to call the callback itself.
    options.CallBack = callback;
    std::shared_ptr<Tessorin::Level> level;
    const engine::Json json = Loading::LoadPuzzleJsonIntoString(fileName);
    // A caller waiting for the callback (the credits) must not wait forever.
    if (json.is_null() || !_stageSetParser->LevelFromJson(json, level) || !level) {
        engine::log::error("[StaticPuzzleLoader] Could not show the built-in puzzle " + fileName);
        if (callback) callback();
        return;
    }
    if (PuzzleLoader* loader = _loader.get()) loader->SpawnPuzzle(level, std::move(options));
    _activeLevel.setLevel(level);
    _routines.Start(Recenter());
    // Covers the frame before Recenter runs; the routine then sets the turn again.
    TurnGrid();
}

engine::Routine StaticPuzzleLoader::Recenter() {
    co_await engine::next_frame();
    if (PuzzlePosition* position = _puzzlePosition.get()) position->RecenterPuzzle();
    // The turn is worked out from the puzzle centre's position, so it has to be computed again
    // after the recentring call, not before it.
    TurnGrid();
}

// Takes the direction from the puzzle centre to the menu, drops its height so that the grid turns
// about the vertical axis only, and adds 270 degrees to its yaw. A yaw of 90 gives 360, a full
// turn, so the grid stands unturned; a yaw of 0 gives 270.
engine::Quaternion StaticPuzzleLoader::GetRot() {
    SceneFinder* finder = SceneFinder::I();
    const engine::SceneObject* center = finder ? finder->puzzleCenter().get() : nullptr;
    const engine::SceneObject* menu = finder ? finder->vrui().get() : nullptr;
    engine::Vector3 dir(0);
    if (center && menu) dir = engine::normalized(menu->transform().position() - center->transform().position());
    dir.y = 0;
    const float yaw = engine::eulerAngles(engine::lookRotation(dir, engine::Vec3::up)).y;
    return engine::euler(0, yaw + 270.0f, 0);
}
