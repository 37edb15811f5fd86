// What the editor hands to the puzzle writer when the player saves: the typed name and
// the choices made in the editor. The writer works the angle out itself and writes none
// of the grid-style values.
#pragma once

#include <optional>
#include <string>

#include "core/base/Globals.h"
#include "core/puzzle/Difficulty.h"

class PuzzleDescription {
public:
    std::optional<std::string> name;  // none: keep the last name given
    Tessorin::Difficulty difficulty = Tessorin::Difficulty::easy;
    float angle = 0.0f;
    int miniatureType = 0;
    bool showGridOnSolved = true;
    float edgeWidth = Globals::EdgeWidth;
    float dotSize = Globals::DotSize;
    float faceOffset = Globals::FaceOffset;
};
