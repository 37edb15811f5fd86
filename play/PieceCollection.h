// The pieces in play: one PieceView per piece of the open puzzle, kept by id in insertion
// order (an entry added after a removal takes the freed place), the selected piece, the
// collection-wide placement events, queries over loose and placed pieces, and the flash
// of every piece when the grid is completed.
#pragma once

#include <string>
#include <vector>

#include "core/base/KeyedList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace Tessorin {
class Piece;
}
namespace engine {
class Transform;
}
class Grid;
class PieceView;
class State;

class PieceCollection : public engine::Behaviour {
public:
    engine::Event<const std::string&> OnPieceAdded, OnPieceRemoved, OnPieceSelected;
    engine::Event<> OnPieceAddedToGrid, OnPieceRemovedFromGrid;

    // Scene values.
    engine::Ref<Grid> _grid;
    engine::Ref<engine::Transform> _worldPiecesParent, _gridPiecesParent;

    KeyedList<PieceView*> pieces;

    // Keeps the state and flashes the pieces on every completed grid.
    void Setup(State* state);
    bool IsSetup() const { return _state != nullptr; }
    PieceView* CreatePiece(Tessorin::Piece& piece, bool onGrid, bool spawnEdges);
    void RemovePiece(const std::string& id);
    void CheckToRemovePiece(const std::string& id) { RemovePiece(id); }
    void DeleteSelected();
    void Clear();
    void ClearEmptyPieces();
    void ClearOffGridPieces();
    // An id in the map becomes the selection; any other clears it. Fires either way.
    void SelectPiece(const std::string& id);
    void DeselectCurrentSelectedPiece() { _selectedPieceView = nullptr; }
    bool HasSelected() const { return _selectedPieceView != nullptr; }
    PieceView* GetSelectedPiece() const { return _selectedPieceView; }
    PieceView* Get(const std::string& id) const { return pieces.get(id); }
    PieceView* Get(int index) const { return pieces.at(static_cast<std::size_t>(index)); }
    bool HasPiece(const std::string& id) const { return pieces.contains(id); }
    bool HasPiece(const PieceView* piece) const;
    int PiecesWithColor(const engine::Color& color) const;
    std::vector<PieceView*> GetAllPieces() const;
    std::vector<PieceView*> GetLoosePieces() const;
    // The same into the caller's list (cleared first), so a per-frame caller allocates nothing.
    void GetLoosePieces(std::vector<PieceView*>& out) const;
    std::vector<PieceView*> GetPlacedPieces() const;
    int Count() const { return static_cast<int>(pieces.size()); }
    int SegmentCount() const;
    int CountOnGrid() const;
    int CountOffGrid() const { return Count() - CountOnGrid(); }
    bool HasMisplacedPieces() const;
    void TranslateAllLoosePieces(const engine::Vector3& translation);
    void RotateAllLoosePiecesAround(float angle, const engine::Vector3& origin);
    void SetPiecesToPos(const std::vector<engine::Vector3>& pos);
    void FlashPieces();
    void SetPiecesVisiblity(bool visible);
    void AddRotationToPieces();
    bool HasSegmentAtGridCellPos(const engine::Vector3& pos, bool markOnGrid, bool markOffGrid);

private:
    void Release(PieceView& view);

    State* _state = nullptr;
    PieceView* _selectedPieceView = nullptr;
};
