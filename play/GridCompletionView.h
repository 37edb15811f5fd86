// The grid's solved look: once every cell is filled by pieces lying wholly on the grid (or
// while the puzzle song plays), the grid drawing takes the theme's solved colour, or hides
// when the level's style says so; it returns to the unsolved look when the grid is no
// longer complete, is cleared, or the mode leaves the puzzle song. In the editor the look
// is checked again a frame after each added or removed cell.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "core/state/Mode.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class Grid;
class GridCell;
class GridDrawer;
class PieceCollection;

class GridCompletionView : public StateBehaviour {
public:
    // Scene settings.
    bool active = true;
    engine::Ref<Grid> _grid;
    engine::Ref<GridDrawer> _gridDrawer;
    engine::MaterialPtr _gridMaterial;  // the grid drawing's shared material
    engine::Ref<PieceCollection> _pieces;

    void TurnGridSolved();
    void TurnGridUnsolved();
    void SetActive(bool state) { active = state; }

protected:
    void ForceSetup() override;

private:
    void PuzzleSongPlayingChanged(Mode mode);
    void UpdateGridIfSolved();
    void UpdateIfEditing(GridCell* cell);
    engine::Routine CheckAfterAFrame();
    void Colour(bool solved);
};
