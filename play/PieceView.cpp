/*
 * Takes a piece through its stages: Setup leaves it loose, a grab ties it to the hand, and a
 * release either snaps it into the grid or lets it go. The stage is held in _onGrid and _grabbed,
 * and the segments map holds the cubes. Occupied marks on the grid belong to the piece that set
 * them: a successful release sets them and a pickup clears them, both through the cells cached in
 * the segments. Hence proximity must be refreshed after a snap and before marking, and marks
 * cleared before the next refresh.
 */
#include "play/PieceView.h"

#include <cmath>

#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"
#include "core/analytics/SessionStats.h"
#include "core/base/Globals.h"
#include "core/base/RandomUtils.h"
#include "core/facades/INotePlayer.h"
#include "core/facades/ISoundEffects.h"
#include "core/framework/SceneFinder.h"
#include "core/pools/ObjectPools.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "input/CameraRig.h"
#include "input/Controller.h"
#include "input/Haptics.h"
#include "input/Player.h"
#include "interaction/CursorInteractions.h"
#include "play/ColorStrobe.h"
#include "play/GrabAction.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/PieceCollection.h"
#include "play/PieceEdgeDrawer.h"
#include "play/PieceSegment.h"
#include "puzzle/MaterialFinder.h"

namespace {

bool Near(const engine::Vector3& a, const engine::Vector3& b, float limit) { return engine::distance(a, b) < limit; }

// An empty detection leaves the body's mode alone; LetLoose uses this to keep what the pickup set.
void SetBody(engine::Rigidbody* body, bool kinematic, std::optional<engine::CollisionDetectionMode> detection,
             engine::RigidbodyInterpolation interpolation) {
    if (!body) return;
    body->setKinematic(kinematic);
    if (detection) body->setCollisionDetectionMode(*detection);
    body->setInterpolation(interpolation);
}

}  // namespace

void PieceView::setOnGrid(bool value) {
    // The early return keeps OnGridChanged to real changes; the flag is stored first, so listeners
    // already read the new value.
    if (_onGrid == value) return;
    _onGrid = value;
    OnGridChanged.fire(value);
    OnPropertiesChanged.fire();
}

void PieceView::setColor(const engine::Color& value) {
    _color = value;
    OnPropertiesChanged.fire();
}

void PieceView::setMatName(const std::string& value) {
    _matName = value;
    OnPropertiesChanged.fire();
}

void PieceView::setBevelled(bool value) {
    _bevelled = value;
    OnPropertiesChanged.fire();
}

void PieceView::Setup(Tessorin::Piece& piece, Grid* grid, engine::Transform* originalParent,
                      PieceCollection* pieceCollection, bool spawnEdges) {
    // A view can be set up again, so an old subscription of the drawer goes before a new one is
    // made, and also when no edges are wanted.
    if (PieceEdgeDrawer* edges = _segmentEdgeDrawer.get()) {
        edges->UnSubscribeIfSubscribed(this);
        if (spawnEdges) edges->Setup(this);
    }
    setColor(piece.color);
    setMatName(piece.materialName);
    setBevelled(piece.bevelled);
    id = piece.id;
    setOnGrid(false);
    if (!_matName.empty()) {
        SetMaterial(_matName);
        // The material's colour replaces the piece's own, set a few lines above.
        setColor(Tessorin::MaterialFinder::GetMaterialColor(_matName));
    }
    if (!_matName.empty() || _bevelled) DrawMesh(piece);
    _grid = grid;
    _originalParent = originalParent;
    _pieceCollection = pieceCollection;
    _functions.emplace(this, grid);
    SetBody(rigidBody.get(), false, engine::CollisionDetectionMode::Continuous, engine::RigidbodyInterpolation::Interpolate);
    _wasEdited = false;
    _grabbed = false;
    SubscribeToEvents();
    // Size and grab state are also remembered, so cubes added later by AddSegment get the same.
    SetAllColliders(ColliderBig);
    SetAllGrabColliders(true);
}

void PieceView::InitOnGrid(const engine::Vector3& pos, const engine::Quaternion& rot) {
    SetBody(rigidBody.get(), true, engine::CollisionDetectionMode::Discrete, engine::RigidbodyInterpolation::None);
    UpdateAllClosestGridCells();
    setOnGrid(true);
    CheckUnplacedPieceSegments();
    transform().setLocalPositionAndRotation(pos, rot);
    SetAllColliders(ColliderNormal);
    SetAllGrabColliders(false);
}

PieceSegment* PieceView::AddSegment(const engine::Vector3& pos, const engine::Vector3Int& coords, bool onGridCell) {
    ObjectPools* pools = ObjectPools::I();
    engine::SceneObject* o = pools && pools->Segments ? pools->Segments->Get() : nullptr;
    PieceSegment* segment = o ? o->getComponent<PieceSegment>() : nullptr;
    if (!segment) {
        engine::log::error("[PieceView] No segment to take from the segment pool");
        return nullptr;
    }
    engine::Transform* parent = segmentParent.get() ? segmentParent.get() : &transform();
    engine::Transform& t = o->transform();
    if (t.parent() != parent) t.setParent(parent, false);
    t.setLocalScale(engine::Vector3(Globals::GridSize));
    t.setLocalPositionAndRotation(pos, engine::kIdentity);
    // A pooled segment keeps what its last piece left; it takes this piece's state instead.
    segment->ResetProximity();
    segment->SetColliderSize(_colliderSize);
    segment->SetGrabCollider(_grabCollidersOn);
    // Has to come after ResetProximity, which clears the flag; Setup leaves it alone.
    segment->onGridCell = onGridCell;
    segment->Setup(_grid.get(), coords, GetNeighbourSegments(pos));
    segment->SetRenderVisible(!hasMesh());
    if (!hasMesh()) segment->SetColor(_color);
    // The key is just a random label; cubes are looked up by position.
    segments.add(RandomUtils::RandomString(16), segment);
    State* s = state();
    // In the editor a placed piece grows inside the grid, so the new cube claims its cell now; in
    // other modes cells are marked at release.
    if (_onGrid && s && s->gameState.mode() == Mode::editor) {
        segment->UpdateProximityValue();
        if (segment->onGridCell)
            if (GridCell* cell = segment->closestGridCell.get()) cell->setOccupied(true);
        CheckUnplacedPieceSegments();
    }
    OnAdded.fire(segment);
    return segment;
}

void PieceView::RemoveSegmentAtPos(const engine::Vector3& pos) {
    std::string key;
    PieceSegment* segment = nullptr;
    // The tolerance is tight: 1e-10 squared is 0.00001 in distance, so pos must be the cube's own
    // local position, not a nearby point. The key is kept and the removal done after the loop, as
    // removing while iterating could break it.
    for (auto [k, s] : segments)
        if (engine::sqrMagnitude(s->transform().localPosition() - pos) < 1e-10f) {
            key = k;
            segment = s;
            break;
        }
    if (!segment) return;
    // Unlinked before OnRemoved, so listeners going through the neighbours no longer meet this
    // cube.
    segment->RemoveFromNeighbors();
    OnRemoved.fire(segment);
    State* s = state();
    const bool editing = _onGrid && s && s->gameState.mode() == Mode::editor;
    if (editing) {
        // Must run while the cube still exists, since its world position decides which cell is
        // freed.
        segment->UpdateProximityValue();
        if (segment->onGridCell)
            if (GridCell* cell = segment->closestGridCell.get()) cell->setOccupied(false);
    }
    segments.remove(key);
    segment->ClearGeometry();
    // Destroyed, not handed back to the pool as Clear does.
    segment->object().destroy();
    if (editing) CheckUnplacedPieceSegments();
    if (segments.empty()) OnRemovedAllSegments.fire(id);
}

PieceSegment* PieceView::GetSegmentAtPos(const engine::Vector3& pos) const {
    // Within a quarter of a cell at most one cube can match, as cubes lie one cell apart.
    for (auto [key, s] : segments)
        if (Near(s->transform().localPosition(), pos, Globals::GridSize * 0.25f)) return s;
    return nullptr;
}

PieceSegment* PieceView::GetSegmentAtWorldPos(const engine::Vector3& pos) const {
    for (auto [key, s] : segments)
        if (Near(s->transform().position(), pos, Globals::GridSize * 0.25f)) return s;
    return nullptr;
}

void PieceView::Select() {
    State* s = state();
    if (s && s->settings.autoSelectPieceOnGrab.Get() && _pieceCollection) _pieceCollection->SelectPiece(id);
}

// A piece that is not held and lies placed is already where a release would put it:
// releasing it again would find its own cells occupied and throw it off the grid while
// its cells stayed taken, so nothing happens then.
void PieceView::ForceRelease() {
    GrabAction* grab = _grabAction.get();
    State* s = state();
    // Without focus the grab action is passed over and the release handled directly below, with
    // empty data.
    if (grab && grab->IsGrabbed() && (!s || s->gameState.hasFocus())) {
        grab->ForceRelease(true);
        return;
    }
    if (_onGrid && !_grabbed) return;
    HandleRelease(Tessorin::InteractionData{});
}

bool PieceView::IsHeld() const {
    GrabAction* grab = _grabAction.get();
    return grab && grab->IsGrabbed();
}

void PieceView::PositionPiece(const engine::Vector3& pos) {
    if (engine::Rigidbody* body = rigidBody.get()) body->setPosition(pos);
    transform().setPosition(pos);
}

void PieceView::CorrectCenter() {
    engine::Transform* parent = segmentParent.get();
    if (!parent || parent->childCount() == 0) return;
    // Shifts the piece so that its first cube lands where the origin was: with the origin at 2.0
    // and the cube at 2.3, the origin moves to 1.7 and the cube to 2.0.
    transform().setPosition(transform().position() + (transform().position() - parent->child(0)->position()));
}

void PieceView::AddRandomRotation() {
    engine::Rigidbody* body = rigidBody.get();
    if (!body) return;
    engine::Random& r = world().services().get<engine::Random>();
    engine::Vector3 v;
    // Draws again until the vector is at most 1 long, so the spin never exceeds 10.
    do v = {r.range(-1, 1), r.range(-1, 1), r.range(-1, 1)};
    while (engine::sqrMagnitude(v) > 1);
    body->setAngularVelocity(v * 10.0f);
}

void PieceView::Clear() {
    ObjectPools* pools = ObjectPools::I();
    // Cells stay marked: ClearGridCells has to run before this, because afterwards there are no
    // cubes left to find them by.
    for (auto [key, s] : segments) {
        s->ClearGeometry();
        s->SetStrobing(false, true);
        if (pools && pools->Segments) pools->Segments->Return(&s->object());
    }
    segments.clear();
    if (_mesh) _mesh->clear();
    StopAlerts();
    // A pending check would otherwise run on the emptied view.
    cancelInvoke(_placementCheck);
    UnSubscribeToEvents();
}

void PieceView::OccupyGridCells() {
    for (auto [key, s] : segments)
        if (s->onGridCell)
            if (GridCell* cell = s->closestGridCell.get()) cell->setOccupied(true);
}

void PieceView::ClearGridCells() {
    // Frees the cells cached at the last refresh, so it must run before any refresh at a new
    // position, or the old cells would stay taken.
    for (auto [key, s] : segments)
        if (s->onGridCell)
            if (GridCell* cell = s->closestGridCell.get()) cell->setOccupied(false);
}

bool PieceView::FullyOnGrid() const {
    // A piece without cubes counts as fully on the grid.
    for (auto [key, s] : segments)
        if (!s->onGridCell) return false;
    return true;
}

engine::Bounds PieceView::GetBounds() const {
    bool first = true;
    engine::Bounds b;
    for (auto [key, s] : segments) {
        engine::Collider* c = s->getComponentInChildren<engine::Collider>(true);
        if (!c) continue;
        // The first box is copied, not merged, so the default box does not stretch the result.
        if (first) b = c->bounds();
        else b.encapsulate(c->bounds());
        first = false;
    }
    return b;
}

engine::Vector3 PieceView::GetCenter() const { return segments.empty() ? engine::Vector3(0) : GetBounds().center; }

engine::Vector3 PieceView::GetMin() const { return segments.empty() ? engine::Vector3(0) : GetBounds().min(); }

engine::Vector3 PieceView::GetGridOffset() const {
    engine::Transform* parent = segmentParent.get();
    if (!parent || parent->childCount() == 0) return engine::Vector3(0);
    const engine::Vector3 p = RandomUtils::CleanUpVector(parent->child(0)->localPosition(), Globals::GridSizeHalf);
    // fmod keeps the sign: 2.5 cells leaves half a cell, -1.5 cells leaves minus half a cell.
    return {std::fmod(p.x, Globals::GridSize), std::fmod(p.y, Globals::GridSize), std::fmod(p.z, Globals::GridSize)};
}

void PieceView::SetAllColliders(float size) {
    _colliderSize = size;
    for (auto [key, s] : segments) s->SetColliderSize(size);
}

void PieceView::SetAllGrabColliders(bool enabled) {
    _grabCollidersOn = enabled;
    for (auto [key, s] : segments) s->SetGrabCollider(enabled);
}

void PieceView::UpdateAllClosestGridCells() {
    for (auto [key, s] : segments) s->UpdateProximityValue();
}

Neighbors<PieceSegment> PieceView::GetNeighbourSegments(const engine::Vector3& localPos) const {
    Neighbors<PieceSegment> n;
    for (const auto& o : PieceSegment::NeighbourOffsets)
        n.Put(GetSegmentAtPos(localPos + engine::Vector3(o[0], o[1], o[2]) * Globals::GridSize), o[0], o[1], o[2]);
    return n;
}

void PieceView::SubscribeToEvents() {
    // Makes a repeated Setup keep a single set of handlers, not one more each time.
    UnSubscribeToEvents();
    if (Tessorin::CursorInteractions* listener = _cursorInteractions.get()) {
        _subscriptions += listener->OnHoverOn.subscribe([this](const Tessorin::InteractionData& d) { HandleTouch(d); });
        _subscriptions += listener->OnHoverOff.subscribe([this](const Tessorin::InteractionData& d) { HandleUnTouch(d); });
    }
    if (GrabAction* grab = _grabAction.get()) {
        _subscriptions += grab->OnGrab.subscribe([this](const Tessorin::InteractionData& d) { HandlePickup(d); });
        _subscriptions += grab->OnRelease.subscribe([this](const Tessorin::InteractionData& d) { HandleRelease(d); });
    }
}

void PieceView::UnSubscribeToEvents() { _subscriptions.disconnectAll(); }

void PieceView::HandleTouch(const Tessorin::InteractionData&) { _touched = true; }

void PieceView::HandleUnTouch(const Tessorin::InteractionData&) {
    _touched = false;
    // A placed piece loses its grab triggers when the hover ends.
    Tessorin::CursorInteractions* listener = _cursorInteractions.get();
    SetAllGrabColliders(!_onGrid || (listener && listener->IsHovered()));
}

void PieceView::SendPieceEvent(const char* name, bool placed) {
    if (Analytics::Count() == 0) return;  // nobody listens: build no properties
    engine::Json p = engine::Json::object();
    auto vec = [](const engine::Vector3& v) { return engine::Json::array({v.x, v.y, v.z}); };
    auto rot = [](const engine::Quaternion& q) { return engine::Json::array({q.x, q.y, q.z, q.w}); };
    p["pieceId"] = id;
    if (placed) {
        p["localPos"] = vec(transform().localPosition());
        p["localRot"] = rot(transform().localRotation());
    }
    SceneFinder* finder = SceneFinder::I();
    Grid* grid = finder ? finder->grid().get() : nullptr;
    // A missing grid or head goes out as zero and identity, so the event has the same fields
    // either way.
    p["gridPos"] = vec(grid ? grid->transform().position() : engine::Vector3(0));
    p["gridRot"] = rot(grid ? grid->transform().rotation() : engine::kIdentity);
    Player* player = finder ? finder->player().get() : nullptr;
    engine::Transform* head = player ? player->cameraRig.head.get() : nullptr;
    p["headPos"] = vec(head ? head->position() : engine::Vector3(0));
    p["headRot"] = rot(head ? head->rotation() : engine::kIdentity);
    Analytics::TrackEvent(name, p);
}

void PieceView::HandlePickup(const Tessorin::InteractionData& data) {
    // This block needs the old stage: the cells cached at placing are still the ones held, and
    // setOnGrid(false) below would hide that the piece was placed.
    if (_onGrid) {
        ClearGridCells();  // may fire the grid's incomplete event
        cancelInvoke(_placementCheck);
        SendPieceEvent(AnalyticsEvents::pieceRemoved, false);
        SessionStats::I().lastRemovedPieceId = id;
    }
    setOnGrid(false);
    StopAlerts();
    Select();
    SetBody(rigidBody.get(), false, engine::CollisionDetectionMode::Continuous, engine::RigidbodyInterpolation::None);
    if (engine::Rigidbody* hand = data.interactingRigidBody.get()) transform().setParent(&hand->transform(), true);
    _grabbed = true;
    SetAllColliders(ColliderSmall);
}

void PieceView::LetLoose(bool restorePose, const engine::Vector3& position, const engine::Quaternion& rotation) {
    SetBody(rigidBody.get(), false, std::nullopt, engine::RigidbodyInterpolation::Interpolate);
    transform().setParent(_originalParent.get(), true);
    transform().setLocalScale(engine::Vector3(1));
    // Comes after the new parent and scale, and undoes the move PositionOnFrame made for a snap
    // that failed.
    if (restorePose) transform().setPositionAndRotation(position, rotation);
    SetAllColliders(ColliderBig);
}

void PieceView::HandleRelease(const Tessorin::InteractionData& data) {
    // Saved before the snap moves the piece, so a refused snap can put it back.
    const engine::Vector3 position = transform().position();
    const engine::Quaternion rotation = transform().rotation();
    _grabbed = false;
    PieceSegment* anchor = _functions ? _functions->GetMostSnappableElement(false) : nullptr;
    if (!anchor) {
        LetLoose(false, position, rotation);
        return;
    }
    // The snap is made first and tested afterwards, because occupancy and overlap are read at the
    // snapped pose. The first test also refreshes the cubes' cells, which OccupyGridCells needs.
    PositionOnFrame(*anchor);
    if (!TryAssignPieceSegmentsToGrid() || !NoSegmentsIntersectingOutsideGrid()) {
        LetLoose(true, position, rotation);
        return;
    }
    OccupyGridCells();  // the last free cell completes the grid from inside this call
    setOnGrid(true);
    // One check at most is pending: an earlier one is dropped before the new one is queued.
    cancelInvoke(_placementCheck);
    _placementCheck = invoke([this] { CheckUnplacedPieceSegments(); }, CheckPlacementDelay);
    SetBody(rigidBody.get(), true, engine::CollisionDetectionMode::Discrete, engine::RigidbodyInterpolation::None);
    if (Tessorin::Controller* controller = data.controller.get()) {
        Haptics::HardTap(data.hand);
        controller->lastPlacedPieceOnGridTimeStamp = world().clock().unscaledTime();
    }
    if (!segments.empty())
        if (ISoundEffects* sounds = ISoundEffects::Current())
            sounds->PlaySnapOnGridTap((*segments.begin()).value->transform().position());
    SetAllColliders(ColliderNormal);
    SendPieceEvent(AnalyticsEvents::piecePlaced, true);
    SessionStats::I().IncreasePiecesPlaced(id);
}

void PieceView::PositionOnFrame(PieceSegment& element) {
    // Nothing moves without a grid; TryAssignPieceSegmentsToGrid then fails too and the piece is
    // let loose.
    if (!_grid || _grid->Count() == 0) return;
    engine::Transform& t = transform();
    engine::Transform& a = element.transform();
    const engine::Vector3 up = _functions->GetClosestGlobalAxis(a.up(), false, engine::Vector3(0));
    // Up is excluded so that forward comes out at right angles to it, even when the anchor is
    // tilted so far that both lie nearest the same axis.
    const engine::Vector3 forward = _functions->GetClosestGlobalAxis(a.forward(), true, up);
    t.setRotation(engine::lookRotation(forward, engine::Vec3::up));
    // Turn about the anchor's forward axis, through its centre, until its up lies on U.
    const engine::Vector3 anchorUp = a.up(), anchorForward = a.forward();
    // engine::angle has no sign, so the cross product supplies it. If the anchor's up is 90
    // degrees positive about forward from the wanted up, the dot is positive and the turn is -90,
    // back onto it.
    float angle = engine::angle(up, anchorUp);
    angle = glm::dot(glm::cross(up, anchorUp), anchorForward) >= 0 ? -angle : angle;
    const engine::Quaternion turn = engine::angleAxis(angle, anchorForward);
    const engine::Vector3 pivot = a.position();
    // Turning the offset from the pivot as well as the rotation leaves the anchor's centre in
    // place.
    t.setPositionAndRotation(pivot + turn * (t.position() - pivot), engine::normalized(turn * t.rotation()));
    t.setParent(_grid->piecesParent.get() ? _grid->piecesParent.get() : &_grid->transform(), true);
    // Scale is settled before the last shift, which measures from the anchor's position and would
    // miss if scaling came later. The target is the cell cached before the turn; it is not looked
    // up again.
    t.setLocalScale(engine::Vector3(1));
    // The anchor's centre onto its cell's centre.
    if (GridCell* cell = element.closestGridCell.get()) t.setPosition(t.position() + (cell->transform().position() - a.position()));
}

bool PieceView::TryAssignPieceSegmentsToGrid() {
    if (!_grid || _grid->Count() == 0) return false;
    // The loop goes on after a taken cell so that all proximities are refreshed. Cubes off the
    // grid do not count against the piece, so one that hangs partly outside passes.
    bool free = true;
    for (auto [key, s] : segments) {
        s->UpdateProximityValue();
        if (s->onGridCell)
            if (GridCell* cell = s->closestGridCell.get(); cell && cell->occupied()) free = false;
    }
    return free;
}

bool PieceView::NoSegmentsIntersectingOutsideGrid() {
    if (!_pieceCollection || !_pieceCollection->HasMisplacedPieces()) return true;
    engine::Physics& physics = engine::Physics::of(world());
    // Room for eight is enough, since the test asks just whether three are reached.
    engine::Collider* hits[8];
    for (auto [key, s] : segments)
        if (physics.overlapSphere(s->transform().position(), Globals::GridSize * 0.25f, hits, pieceLayer) >= 3)
            return false;
    return true;
}

void PieceView::onFrame() {
    if (_pinging) PingStep();
}
