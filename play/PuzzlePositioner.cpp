/*
 * Copies the calibrated puzzle pose onto its own transform whenever the position or the direction
 * changes.
 */
#include "play/PuzzlePositioner.h"

#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

void PuzzlePositioner::ForceSetup() {
    State* s = state();
    if (!s) return;
    CalibrationModel& model = s->calibrationModel;
    connections() += model.puzzlePositionChanged.subscribe([this](const engine::Vector3&) { Follow(); });
    connections() += model.puzzleForwardChanged.subscribe([this](const engine::Vector3&) { Follow(); });
    // A calibration finished before set-up sends no new event, so its pose is fetched here.
    if (model.HasCalibrated()) Follow();
}

void PuzzlePositioner::Follow() {
    const CalibrationModel& model = state()->calibrationModel;
    engine::Transform& t = transform();
    // Before anything has been written the direction is zero and the area keeps its turn.
    const engine::Vector3& forward = model.puzzleForward();
    // A direction of almost no length cannot be normalized into a facing, hence the test before
    // lookRotation.
    if (engine::sqrMagnitude(forward) > 1e-10f)
        t.setPositionAndRotation(model.puzzlePos(), engine::lookRotation(engine::normalized(forward)));
    else
        t.setPosition(model.puzzlePos());
}
