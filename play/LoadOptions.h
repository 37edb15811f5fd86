// The options of one puzzle spawn; callers change single fields after construction.
#pragma once

#include <functional>

class LoadOptions {
public:
    bool recenterPuzzle = true;
    bool playSpawnAudio = true;
    bool spawnGrid = true;
    bool spawnPieces = true;
    bool spawnSolved = false;
    bool spawnPieceEdges = true;
    float timeBeforeSpawn = 0.0f;
    float gridSpawnDuration = 1.0f;
    float timeBetweenGridAndPieces = 0.1f;
    float piecesSpawnDuration = 1.0f;
    float timeAfterSpawn = 0.0f;
    std::function<void()> CallBack;
};
