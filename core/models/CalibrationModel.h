// Where the puzzle stands in the room and which way it faces. Calibration and
// recalibration write it; the puzzle, menu and tip positioners read it. Vectors closer
// than 1e-5 count as equal, so tracking jitter does not fire the change events.
#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/math/Types.h"

class CalibrationModel {
public:
    using PosDir = std::pair<engine::Vector3, engine::Vector3>;  // position, direction

    engine::Event<> OnCalibrated;
    engine::Event<engine::Vector3> puzzlePositionChanged;
    engine::Event<engine::Vector3> puzzleForwardChanged;
    engine::Event<> OnIsRepositioningChanged;

    const engine::Vector3& puzzlePos() const { return _puzzlePos; }
    const engine::Vector3& puzzleForward() const { return _puzzleForward; }
    bool canSnapToTable() const { return _canSnapToTable; }
    const PosDir& targetPosDir() const { return _targetPosDir; }
    bool isRepositioning() const { return _isRepositioning; }

    void setPuzzlePos(const engine::Vector3& value);
    void setPuzzleForward(const engine::Vector3& value);
    void setCanSnapToTable(bool value) { _canSnapToTable = value; }
    void setTargetPosDir(const PosDir& value);
    void setIsRepositioning(bool value);

    // Sets position, then forward (each fires only on a change), then always fires OnCalibrated.
    void SetNewCalibrationValues(const engine::Vector3& pos, const engine::Vector3& forward);
    void SetCalibrated(bool isCalibrated) { _calibrated = isCalibrated; }
    bool HasCalibrated() const { return _calibrated; }

    // The engine's vector equality: squared distance below 1e-5 squared.
    static bool SameVector(const engine::Vector3& a, const engine::Vector3& b);

private:
    engine::Vector3 _puzzlePos{0.0f};
    engine::Vector3 _puzzleForward{0.0f};
    bool _canSnapToTable = false;
    PosDir _targetPosDir{engine::Vector3{0.0f}, engine::Vector3{0.0f}};
    bool _isRepositioning = false;
    bool _calibrated = false;
};
