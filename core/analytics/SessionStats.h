// Statistics of this run: when it started, its session id, how many sessions this device
// has had, and the device's anonymous user id (kept in the preference store). One per
// run, in the world's context, made on first use.
#pragma once

#include <chrono>
#include <string>

class SessionStats {
public:
    static SessionStats& I();
    SessionStats() = default;

    // Start time now, a new session id ("yyyyMMdd_HHmm_" and 4 random characters), the
    // session index counted up and saved, the user id read or made (20 characters) and saved.
    void SetSessionStartValues();

    std::chrono::system_clock::time_point sessionStart{};
    std::string sessionId;
    int sessionIndex = 0;
    std::string userId;

    // Per solve: pieces placed, picked up from the grid, and put back where they came from.
    std::string lastRemovedPieceId;
    int piecesPlacedDuringSolve = 0;
    int piecesRemovedDuringSolve = 0;
    int piecesMovedDuringSolve = 0;
    int puzzlesSolved = 0;

    void ResetSolveStats() {
        piecesPlacedDuringSolve = piecesRemovedDuringSolve = piecesMovedDuringSolve = 0;
        lastRemovedPieceId.clear();
    }
    void IncreasePuzzlesSolved() { ++puzzlesSolved; }
    // Placing the piece last picked up counts as a move.
    void IncreasePiecesPlaced(const std::string& pieceId) {
        if (pieceId == lastRemovedPieceId) {
            ++piecesMovedDuringSolve;
            return;
        }
        ++piecesPlacedDuringSolve;
        if (!lastRemovedPieceId.empty()) ++piecesRemovedDuringSolve;
    }

    static constexpr const char* SessionIndexPref = "SessionIndex";
    static constexpr const char* UserIdPref = "UserId";
};
