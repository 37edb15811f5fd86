/*
 * Finds the box around the grid's cells by turning the grid to a chosen orientation at the origin,
 * reading the cells there and putting the grid back in the same call. Play reads the result
 * through the loaded bounds, which are stored until SetLoadedLocalBounds replaces them and
 * announces the change. In the editor, cell and mode events only set a flag, and the next frame
 * does the measuring. The Recenter methods write the grid's pose and leave both sets of bounds
 * alone.
 */
#include "play/PuzzlePosition.h"

#include <optional>

#include "core/base/MathUtil.h"
#include "core/base/RandomUtils.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "play/CirclePosDistributor.h"
#include "play/Grid.h"

namespace {

// A cell's box in world axes: its collider's where it has one, else its cube (a cell object
// is a unit cube scaled to the cell edge).
engine::Bounds CellBox(const engine::Transform& cell) {
    if (const engine::Collider* c = cell.object().getComponentInChildren<engine::Collider>(true)) return c->bounds();
    // The absolute value keeps the half-sizes positive under a mirrored scale. A scale of 0.02
    // gives extents of 0.01.
    return {cell.position(), glm::abs(cell.lossyScale()) * 0.5f};
}

}  // namespace

// Without a grid there is no marker and nothing is subscribed, so the methods below test for both.
void PuzzlePosition::ForceSetup() {
    Grid* g = grid.get();
    if (!g) return;
    engine::SceneObject& marker = g->object().createChild("BoundsReference");
    _boundsCenterRef = &marker.transform();
    connections() += g->OnAdded.subscribe([this](GridCell*) { SetGridBoundsDirty(); });
    connections() += g->OnRemoved.subscribe([this](GridCell*) { SetGridBoundsDirty(); });
    if (State* s = state()) connections() += s->gameState.modeChanged.subscribe([this](Mode) { SetGridBoundsDirty(); });
}

void PuzzlePosition::SetGridBoundsDirty() {
    State* s = state();
    if (s && s->gameState.mode() == Mode::editor) _editorBoundsDirty = true;
}

// However many cells change within a frame, the flag leads to one measurement on the next.
void PuzzlePosition::onFrame() {
    if (!IsSetup() || !_editorBoundsDirty) return;
    if (Grid* g = grid.get()) _calculatedLocalBounds = g->GetLocalBounds();
    _editorBoundsDirty = false;
}

// The pose is saved first and restored last, so callers see the grid where it was. An early return
// between the two would leave it at the origin.
engine::Bounds PuzzlePosition::Measure(const engine::Vector3& eulerAngles) {
    _bounds = {};
    Grid* g = grid.get();
    if (!g) return _bounds;
    engine::Transform& t = g->transform();
    const engine::Vector3 position = t.position();
    const engine::Quaternion rotation = t.rotation();
    t.setEulerAngles(eulerAngles);
    t.setPosition(engine::Vector3(0));
    const engine::Transform* cells = gridCells.get() ? gridCells.get() : g->gridCellsParent.get();
    if (cells && cells->childCount() > 0) {
        // The first cell seeds the box. Growing from the zero box would pull the origin in: one
        // cell spanning x 2 to 3 would measure 0 to 3.
        _bounds = CellBox(*cells->child(0));
        for (std::size_t i = 1; i < cells->childCount(); ++i) _bounds.encapsulate(CellBox(*cells->child(i)));
    }
    // The marker is placed before the grid goes back. As the grid's child it is then carried along
    // and ends at the centre of the cells in their real pose.
    if (engine::Transform* marker = _boundsCenterRef.get()) marker->setPositionAndRotation(_bounds.center, engine::kIdentity);
    t.setPositionAndRotation(position, rotation);
    return _bounds;
}

engine::Bounds PuzzlePosition::GetLocalBounds() {
    if (!IsSetup()) return _bounds = {};
    const Grid* g = grid.get();
    return Measure(g ? MathUtil::RoundEulerToOrtho(g->transform().eulerAngles()) : engine::Vector3(0));
}

// A 3 x 1 x 2 puzzle lying a quarter turn about up measures 3 x 1 x 2 here, but 2 x 1 x 3 in
// GetLocalBounds.
engine::Bounds PuzzlePosition::GetLocalBoundsWorldCorrected() { return Measure(engine::Vector3(0)); }

engine::Vector3 PuzzlePosition::GetBoundsCenter(bool recalc) {
    if (recalc) GetLocalBounds();
    if (engine::Transform* marker = _boundsCenterRef.get()) return marker->position();
    const Grid* g = grid.get();
    return g ? g->transform().position() : transform().position();
}

engine::Bounds PuzzlePosition::GetLoadedBounds() {
    // An empty result is not kept as an answer: the next call measures again, until there are
    // cells to measure.
    if (engine::sqrMagnitude(_loadedBounds.size()) < 1e-10f) _loadedBounds = GetLocalBounds();
    return _loadedBounds;
}

float PuzzlePosition::GetLoadedRadius() { return engine::magnitude(GetLoadedBounds().extents); }

void PuzzlePosition::SetLoadedLocalBounds(const engine::Bounds& bounds) {
    // Stored before the event fires, because PuzzlePodium's handler reads the loaded bounds back
    // at once.
    _loadedBounds = bounds;
    FirePuzzleDataUpdated();
}

engine::Vector3 PuzzlePosition::GetCalculatedCenter() const {
    const Grid* g = grid.get();
    return _calculatedLocalBounds.center + (g ? g->transform().position() : engine::Vector3(0));
}

engine::Quaternion PuzzlePosition::GetPuzzleRotation() const {
    const Grid* g = grid.get();
    return g ? g->transform().rotation() : engine::kIdentity;
}

void PuzzlePosition::GetPiecePositionsAroundPuzzle(int pieceCount, float margin, std::vector<engine::Vector3>& positions) {
    if (CirclePosDistributor* d = _circlePosDistributor.get()) d->GetPositions(pieceCount, GetLoadedRadius() + margin, positions);
    else positions.clear();
}

engine::Transform* PuzzlePosition::PuzzleCenter() const {
    SceneFinder* finder = SceneFinder::I();
    engine::SceneObject* center = finder ? finder->puzzleCenter().get() : nullptr;
    return center ? &center->transform() : nullptr;
}

void PuzzlePosition::RecenterPuzzle(bool applyAngle) {
    Grid* g = grid.get();
    const engine::Transform* center = PuzzleCenter();
    if (!g || !center) return;
    engine::Transform& t = g->transform();
    t.setPositionAndRotation(center->position(), center->rotation());
    // Multiplying from the left turns about world up, even when the centre itself is tilted.
    if (applyAngle) t.setRotation(engine::normalized(engine::angleAxis(_angle, engine::Vec3::up) * t.rotation()));
}

void PuzzlePosition::RecenterAroundCalibration(float backOffset, float upOffset) {
    Grid* g = grid.get();
    State* s = state();
    if (!g || !s) return;
    const CalibrationModel& calibration = s->calibrationModel;
    engine::Transform& t = g->transform();
    t.setPosition(calibration.puzzlePos() - calibration.puzzleForward() * backOffset + engine::Vec3::up * upOffset);
    t.setRotation(engine::lookRotation(calibration.puzzleForward(), engine::Vec3::up));
    // The extra quarter turn brings the grid's right axis, not its forward axis, onto the
    // calibrated forward.
    t.setRotation(engine::normalized(engine::angleAxis(-90.0f, engine::Vec3::up) * t.rotation()));
}

// Unlike RecenterPuzzle this keeps the way the player turned the puzzle: one let go upside down
// stays upside down, squared to the centre.
void PuzzlePosition::RecenterAndSnapToClosestAngle() {
    Grid* g = grid.get();
    const engine::Transform* center = PuzzleCenter();
    if (!g || !center) return;
    engine::Transform& t = g->transform();
    t.setPosition(center->position());
    const engine::Vector3 forward = RandomUtils::GetDirClosestAxisFromRefTransform(t.forward(), *center);
    const engine::Vector3 up = RandomUtils::GetDirClosestAxisFromRefTransform(t.up(), *center);
    t.setRotation(engine::lookRotation(forward, up));
}
