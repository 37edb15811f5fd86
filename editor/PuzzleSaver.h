// Writes the puzzle built in the editor (the grid's cells, the pieces lying around and
// those placed on the grid) as a puzzle document, keeps it as the puzzle's ".cube" file
// and puts the parsed puzzle into the custom level model. Also the custom folder's file
// operations by puzzle name, all through CustomPuzzleFiles' one naming rule.
// A save walks every cell and segment once; it runs on the main thread and writes
// the file synchronously.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "engine/math/Bounds.h"
#include "puzzle/StageSetParser.h"

class Grid;
class PieceView;
class PuzzleDescription;
class PuzzlePosition;
namespace engine {
class Transform;
}

class PuzzleSaver : public StateBehaviour {
public:
    std::string puzzleName;

    // Scene wiring.
    engine::Ref<Grid> _grid;
    engine::Ref<engine::Transform> _piecesInSpace;
    engine::Ref<engine::Transform> _piecesOnGrid;
    engine::Ref<PuzzlePosition> _puzzlePosition;
    bool _useOldFormat = false;

    void SetupReferenceTransform();
    // False (with an error line) when the file could not be written; the custom level
    // model then stays as it was.
    bool CreateJSONFromScene(const PuzzleDescription& desc);
    void PositionReferenceTransform();
    engine::Json GetMeta(const PuzzleDescription& desc);
    std::string GetExistingOrNewId();
    engine::Json GetGridJSON();
    engine::Json GetPieces();
    engine::Json& GetPieces(engine::Json& pieces, engine::Transform& parent);
    engine::Json GetPieceSegmentsJSON(PieceView& piece);
    // False (with an error line) when the file could not be written.
    bool SaveToJSON(const engine::Json& json);

    // The file of a puzzle name; empty when the name cannot be a file name.
    static std::string GetSavePath(const std::string& name);
    static bool PuzzleFileExists(const std::string& puzzleName);
    static void DeleteFileIfExists(const std::string& puzzleName);
    static void RenameFile(const std::string& originalName, const std::string& newName);

    engine::Vector3 GetForwardDirection();

    const engine::Bounds& bounds() const { return _bounds; }

protected:
    void ForceSetup() override;

private:
    engine::Json Coordinates(const engine::Vector3& worldPosition, const engine::Transform& frame) const;
    Grid* SceneGrid() const;

    engine::Ref<engine::Transform> _gridSaveReference;
    engine::Ref<engine::Transform> _pieceSaveReference;
    engine::Bounds _bounds;
    std::unique_ptr<Tessorin::StageSetParser> _parser;
};
