// Constants shared by every subsystem: the grid cell edge, folders, file extensions,
// confidence thresholds and the names of the puzzle volumes. Compile-time values only.
#pragma once

#include <string_view>

#include "engine/math/Types.h"

class Globals {
public:
    static constexpr float GridSize = 0.03f;  // edge of one grid cell in metres
    static constexpr float GridSizeHalf = 0.015f;
    // Cells and segments lie within this many cells of the origin on every axis; a position
    // beyond it, or not finite, is refused before anything casts it to an integer.
    static constexpr int MaxCellCoordinate = 1024;
    static constexpr float PuzzleBoundsMargin = 0.095f;    // with controllers
    static constexpr float PuzzleBoundsMarginHT = 0.095f;  // with hand tracking
    static constexpr std::string_view OculusSaveFolder = "cloud/data";
    static constexpr std::string_view CustomPuzzleFolder = "CustomPuzzles/";
    static constexpr std::string_view ScreenshotsFolder = "Screenshots/";
    static constexpr std::string_view AudioFolderResources = "PuzzleAudio/";
    static constexpr float StrobeSpeed = 2.0f;
    static constexpr std::string_view PuzzleFileExtension = ".json";
    static constexpr std::string_view CustomPuzzleFileExtension = ".cube";
    static constexpr std::string_view CustomColorThemeExtension = ".ctf";
    static constexpr float ButtonCastDepth = 0.12f;
    static constexpr float ButtonCastDepthCreating = 0.06f;
    static constexpr float MinPuzzleDistToFloor = 0.005f;
    static constexpr std::string_view PuzzleAnchorKey = "PuzzleAnchor";
    static constexpr float EdgeWidth = 0.002f;
    static constexpr float DotSize = 0.001f;
    static constexpr float FaceOffset = 0.001f;
    static constexpr std::string_view SaveFileExtension = ".save";
    static constexpr int PuzzleFormatVersion = 1;
    // What a puzzle may hold: at most so many cells (and segments in one piece) and pieces.
    // Beyond, the document is refused: neither meshes nor neighbour links are built for it.
    static constexpr int MaxPuzzleCells = 10000;
    static constexpr int MaxPuzzlePieces = 1000;
    static constexpr float MinReleaseConfidence = 0.7f;
    static constexpr float MinHtConfidenceToNoLerp = 0.6f;
    static constexpr float MinHtConfidence = 0.5f;
    static constexpr float MinHtConfidenceLerping = 0.65f;
    static constexpr float MinHtConfidenceHeld = 0.5f;
    static constexpr float MinHtConfidenceHeldLerping = 0.55f;
    static constexpr float MinFingerButtonAngle = 120.0f;
    static constexpr float MinConfForPinch = 0.75f;
    // The store registration supplies the real identifier; none is compiled in.
    static constexpr std::string_view QuestAppId = "";
    static constexpr std::string_view VolumeOne = "TessorinFull";
    static constexpr std::string_view VolumeTwo = "VolumeTwo";
    static constexpr int MinPuzzlesToUnlockVol2 = 0;
    static constexpr engine::Vector2 UIRect{0.17f, 0.21f};

    // The caller says whether hand tracking is active (the input subsystem knows).
    static constexpr float GetPuzzleBoundsMargin(bool handTrackingActive) {
        return handTrackingActive ? PuzzleBoundsMarginHT : PuzzleBoundsMargin;
    }
};
