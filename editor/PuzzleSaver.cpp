/*
 * Turns the edited scene into a puzzle document, stores it and mirrors it in the custom level
 * model. CreateJSONFromScene drives a save: it squares the grid up, places the grid's reference
 * frame, gathers meta data, cells and pieces, writes the file and then parses the same document
 * back into a level. Cells and piece segments both go through Coordinates, which measures them
 * against a reference frame, so the frames must exist and be placed before anything is gathered.
 * The id kept in the editor model ties repeated saves to one level.
 */
#include "editor/PuzzleSaver.h"

#include <cmath>
#include <ctime>

#include "core/base/Globals.h"
#include "core/base/MathUtil.h"
#include "core/base/RandomUtils.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "input/Player.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"
#include "play/PuzzlePosition.h"
#include "puzzle/files/CustomPuzzleFiles.h"
#include "puzzle/files/PuzzleDescription.h"
#include "core/puzzle/DateTimeUtils.h"
#include "core/puzzle/JsonUtils.h"
#include "core/puzzle/Level.h"

namespace {

// Rebuilds the time from its local calendar fields, so the result reads as wall-clock time and not
// UTC. tm_year counts from 1900 and tm_mon from 0: 124 and 0 become January 2024.
DateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    const auto day = local_days(year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday);
    return DateTime(day + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec));
}

// Active piece views below `parent`, parents before children, in sibling order.
void CollectPieces(engine::Transform& parent, std::vector<PieceView*>& out) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.child(i);
        // An inactive child is skipped with its whole subtree, so hidden pieces stay out of the
        // document.
        if (!child->object().activeInHierarchy()) continue;
        if (PieceView* view = child->object().getComponent<PieceView>()) out.push_back(view);
        CollectPieces(*child, out);
    }
}

}  // namespace

void PuzzleSaver::ForceSetup() {
    SetupReferenceTransform();
    _parser = std::make_unique<Tessorin::StageSetParser>();
}

// Made once: set-up may run again (a save before the second wave, then the wave itself).
void PuzzleSaver::SetupReferenceTransform() {
    if (!_gridSaveReference) _gridSaveReference = &object().createChild("GridSaveReferenceTransform").transform();
    if (!_pieceSaveReference) _pieceSaveReference = &object().createChild("PieceSaveReferenceTransform").transform();
}

// The scene finder's grid wins over the wired one, which serves when there is no finder or it has
// no grid.
Grid* PuzzleSaver::SceneGrid() const {
    if (SceneFinder* finder = SceneFinder::I())
        if (Grid* grid = finder->grid().get()) return grid;
    return _grid.get();
}

bool PuzzleSaver::CreateJSONFromScene(const PuzzleDescription& desc) {
    if (!IsSetup()) Setup();
    if (desc.name) puzzleName = *desc.name;
    // Coordinates are rounded to whole cells along the reference frame's axes, so a tilted grid
    // would give wrong cells. Snapping it to right angles comes before anything is measured.
    if (Grid* grid = SceneGrid())
        grid->transform().setLocalEulerAngles(MathUtil::RoundEulerToOrtho(grid->transform().localEulerAngles()));
    // GetGridJSON and GetPieces both measure from the frame placed here, so this has to precede
    // them.
    PositionReferenceTransform();

    engine::Json json = engine::Json::object();
    json["meta"] = GetMeta(desc);
    json["grid"] = GetGridJSON();
    json["pieces"] = GetPieces();

    // Written first: the custom list shows no puzzle that is not on the device.
    if (!SaveToJSON(json)) return false;
    std::shared_ptr<Tessorin::Level> level;
    // The level is built from the document just written, so the list shows what the file holds. If
    // parsing fails, the save still counts as done and only the model update is skipped.
    if (_parser->LevelFromJson(json, level) && level) {
        level->setProgress(Progress::Unlocked);
        if (State* s = state()) {
            // A level with a known id is replaced, so saving the same puzzle again adds no second
            // entry.
            if (s->customLevels.HasLevel(level->id)) s->customLevels.UpdateLevel(level);
            else s->customLevels.AddLevel(level);
        }
    }
    return true;
}

void PuzzleSaver::PositionReferenceTransform() {
    PuzzlePosition* position = _puzzlePosition.get();
    _bounds = position ? position->GetLocalBounds() : engine::Bounds{};
    const engine::Vector3 c = position ? position->GetBoundsCenter(true) : transform().position();
    // Puts the origin at the centre of the lowest corner cell. With bounds three cells wide, the
    // extent is 1.5 cells: centre minus 1.5 plus 0.5 lies one cell before the middle, which makes
    // the cells 0, 1 and 2.
    _gridSaveReference->setPositionAndRotation(c - _bounds.extents + engine::Vector3(Globals::GridSizeHalf),
                                               engine::Quaternion(1, 0, 0, 0));
}

engine::Json PuzzleSaver::GetMeta(const PuzzleDescription& desc) {
    const std::string id = GetExistingOrNewId();
    engine::Json meta = engine::Json::object();
    meta["name"] = puzzleName;
    meta["id"] = id;
    meta["difficulty"] = std::string(Tessorin::DifficultyName(desc.difficulty));
    meta["puzzleFormatVersion"] = Globals::PuzzleFormatVersion;
    if (PuzzlePosition* position = _puzzlePosition.get()) _bounds = position->GetLocalBounds();
    // Bounds wider in x than in z give 180; equal or deeper ones give 90.
    meta["angle"] = _bounds.extents.x > _bounds.extents.z ? 180 : 90;
    meta["created"] = DateTimeUtils::ToString(LocalNow());
    State* s = state();
    meta["author"] = s ? s->userModel.userName() : std::string();
    meta["miniatureType"] = desc.miniatureType;
    // Remembering the id makes the next save in the editor find it in GetExistingOrNewId instead
    // of drawing a new one.
    if (s && s->gameState.mode() == Mode::editor) s->editorModel.setId(id);
    return meta;
}

std::string PuzzleSaver::GetExistingOrNewId() {
    if (State* s = state(); s && !s->editorModel.id().empty()) return s->editorModel.id();
    return RandomUtils::RandomString(16);
}

// Gives a world position as whole cells in `frame`, either as [3,0,1] or, in the old format, as
// {"localPos":{"x":3,"y":0,"z":1}}.
engine::Json PuzzleSaver::Coordinates(const engine::Vector3& worldPosition, const engine::Transform& frame) const {
    engine::Vector3 p = frame.inverseTransformPoint(worldPosition) / Globals::GridSize;
    p = RandomUtils::CleanUpVector(p, Globals::GridSizeHalf);
    // Rounds before the cast, because a cast alone cuts off the fraction and would turn 2.9999
    // into 2.
    const engine::Vector3Int v(static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y)),
                               static_cast<int>(std::nearbyint(p.z)));
    if (!_useOldFormat) return engine::Json::array({v.x, v.y, v.z});
    engine::Json pos = engine::Json::object();
    pos["x"] = v.x;
    pos["y"] = v.y;
    pos["z"] = v.z;
    engine::Json wrapped = engine::Json::object();
    wrapped["localPos"] = std::move(pos);
    return wrapped;
}

engine::Json PuzzleSaver::GetGridJSON() {
    engine::Json grid = engine::Json::array();
    if (Grid* g = _grid.get())
        for (const auto& [key, cell] : g->cells)
            if (cell) grid.push_back(Coordinates(cell->transform().position(), *_gridSaveReference));
    return grid;
}

// Both parents append to one array, loose pieces first; a parent that is not wired adds nothing.
engine::Json PuzzleSaver::GetPieces() {
    engine::Json pieces = engine::Json::array();
    if (engine::Transform* inSpace = _piecesInSpace.get()) GetPieces(pieces, *inSpace);
    if (engine::Transform* onGrid = _piecesOnGrid.get()) GetPieces(pieces, *onGrid);
    return pieces;
}

engine::Json& PuzzleSaver::GetPieces(engine::Json& pieces, engine::Transform& parent) {
    std::vector<PieceView*> views;
    // All views are collected before the loop, since the loop reparents pieces and would otherwise
    // change the child lists while they are being walked.
    CollectPieces(parent, views);
    for (PieceView* piece : views) {
        engine::Transform& pieceTransform = piece->transform();
        engine::Transform* ownParent = pieceTransform.parent();
        // The piece frame is laid exactly over the grid frame, so segments and grid cells count
        // from the same origin.
        _pieceSaveReference->setPositionAndRotation(_gridSaveReference->position(), _gridSaveReference->rotation());
        pieceTransform.setParent(_gridSaveReference.get(), true);
        engine::Json entry = engine::Json::object();
        entry["color"] = JsonUtils::ColorToHex(piece->color());
        entry["segments"] = GetPieceSegmentsJSON(*piece);
        // The optional keys appear only when they apply: a plain piece has just "color" and
        // "segments".
        if (piece->hasMaterial()) entry["material"] = piece->matName();
        if (piece->bevelled()) entry["bevelled"] = true;
        pieces.push_back(std::move(entry));
        // Hands the piece back to the parent noted above, so a save does not leave it under the
        // reference transform.
        pieceTransform.setParent(ownParent, true);
    }
    return pieces;
}

engine::Json PuzzleSaver::GetPieceSegmentsJSON(PieceView& piece) {
    engine::Json segments = engine::Json::array();
    for (const auto& [key, segment] : piece.segments)
        if (segment) segments.push_back(Coordinates(segment->transform().position(), *_pieceSaveReference));
    return segments;
}

bool PuzzleSaver::SaveToJSON(const engine::Json& json) {
    // The path is only for the log and is empty for a name that cannot be a file name; the write
    // itself goes by the puzzle name.
    const std::string path = GetSavePath(puzzleName);
    const std::string text = json.dump();
    engine::log::info("[PuzzleSaver] Saving puzzle to: " + path);
    engine::log::info("[PuzzleSaver] " + text);
    return CustomPuzzleFiles::Write(puzzleName, text);
}

std::string PuzzleSaver::GetSavePath(const std::string& name) {
    std::optional<std::filesystem::path> path = CustomPuzzleFiles::PathFor(name);
    return path ? path->string() : std::string();
}

bool PuzzleSaver::PuzzleFileExists(const std::string& puzzleName) { return CustomPuzzleFiles::Exists(puzzleName); }

void PuzzleSaver::DeleteFileIfExists(const std::string& puzzleName) { CustomPuzzleFiles::Delete(puzzleName); }

void PuzzleSaver::RenameFile(const std::string& originalName, const std::string& newName) {
    CustomPuzzleFiles::Rename(originalName, newName);
}

// Points from the player's head to the grid reference, in the reference's own axes and not
// normalised. Without a head the world origin stands in for it; before the reference exists the
// result is zero.
engine::Vector3 PuzzleSaver::GetForwardDirection() {
    engine::Vector3 head(0.0f);
    if (SceneFinder* finder = SceneFinder::I())
        if (Player* player = finder->player().get())
            if (engine::Transform* h = player->cameraRig.head.get()) head = h->position();
    if (!_gridSaveReference) return engine::Vector3(0.0f);
    return _gridSaveReference->inverseTransformDirection(_gridSaveReference->position() - head);
}
