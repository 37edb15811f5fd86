/*
 * Compares each new value with the stored one and drops it when they count as equal, so small
 * changes are neither stored nor announced.
 */
#include "core/models/CalibrationModel.h"

#include "engine/math/VectorMath.h"

bool CalibrationModel::SameVector(const engine::Vector3& a, const engine::Vector3& b) { return engine::equal(a, b); }

void CalibrationModel::setPuzzlePos(const engine::Vector3& value) {
    // The comparison is with the last accepted value, so slow drift adds up: from zero, steps of
    // 0.000004 are dropped twice and accepted at the third, 0.000012.
    if (SameVector(_puzzlePos, value)) return;
    _puzzlePos = value;
    puzzlePositionChanged.fire(value);
}

void CalibrationModel::setPuzzleForward(const engine::Vector3& value) {
    if (SameVector(_puzzleForward, value)) return;
    _puzzleForward = value;
    puzzleForwardChanged.fire(value);
}

void CalibrationModel::setTargetPosDir(const PosDir& value) {
    if (SameVector(_targetPosDir.first, value.first) && SameVector(_targetPosDir.second, value.second)) return;
    _targetPosDir = value;
}

void CalibrationModel::setIsRepositioning(bool value) {
    if (_isRepositioning == value) return;
    _isRepositioning = value;
    OnIsRepositioningChanged.fire();
}

void CalibrationModel::SetNewCalibrationValues(const engine::Vector3& pos, const engine::Vector3& forward) {
    setPuzzlePos(pos);
    // Listeners to the position event still read the old forward; only at OnCalibrated are both
    // values up to date.
    setPuzzleForward(forward);
    OnCalibrated.fire();
}
