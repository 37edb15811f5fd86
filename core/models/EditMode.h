// The puzzle editor's mode: what a click of the editing hand changes.
#pragma once

enum class EditMode : int { EditingGrid = 0, EditingPieces = 1, EditingPiece = 2, Playing = 3 };
