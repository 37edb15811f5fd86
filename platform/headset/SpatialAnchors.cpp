/*
 * Passes space calls straight to the installed back end's anchor store, and gives each
 * SpatialAnchor a record in that store, which it finds by id. The component holds no anchor state
 * itself: every getter looks the record up afresh, so changes made by the store show at once. It
 * holds the store weakly and owns a small shared cell with its own address, which lets completions
 * find it after a move.
 */
#include "platform/headset/SpatialAnchors.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

namespace {
// Dereferenced without a check, so the back end must have an anchor store whenever a space call is
// made.
AnchorBackend& store() { return *installed<HeadsetBackend>().anchorStore(); }
}  // namespace

bool SpatialAnchors::querySpaces(const SpaceQuery& query, AnchorRequestId& requestId) {
    return store().querySpaces(query, requestId);
}

bool SpatialAnchors::retrieveSpaceQueryResults(AnchorRequestId requestId, std::vector<SpaceQueryResult>& results) {
    return store().retrieveSpaceQueryResults(requestId, results);
}

bool SpatialAnchors::getSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool& enabled,
                                             bool& changePending) {
    return store().getSpaceComponentStatus(space, type, enabled, changePending);
}

bool SpatialAnchors::setSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool enable,
                                             double /*timeoutSeconds*/, AnchorRequestId& requestId) {
    return store().setSpaceComponentStatus(space, type, enable, requestId);
}

bool SpatialAnchors::locateSpace(SpaceHandle space, Pose& pose) { return store().locateSpace(space, pose); }

engine::Event<AnchorRequestId, bool>& SpatialAnchors::spaceQueryComplete() { return store().spaceQueryComplete(); }

engine::Event<AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool>&
SpatialAnchors::spaceSetComponentStatusComplete() {
    return store().spaceSetComponentStatusComplete();
}

// --- SpatialAnchor ---

SpatialAnchor::SpatialAnchor() : SpatialAnchor(std::optional<Pose>()) {}

SpatialAnchor::SpatialAnchor(const Pose& pose) : SpatialAnchor(std::optional<Pose>(pose)) {}

// Both public constructors end here. An empty pose still adds a record, so that
// initializeFromExisting() has an id to bind.
SpatialAnchor::SpatialAnchor(const std::optional<Pose>& createAt) : _self(std::make_shared<SpatialAnchor*>(this)) {
    const std::shared_ptr<AnchorBackend> s = installed<HeadsetBackend>().anchorStore();
    _store = s;
    _id = s->addAnchor(createAt);
}

SpatialAnchor::~SpatialAnchor() { release(); }

// Safe to repeat: after the first call the store pointer is empty, so the record is removed once.
// If the store is already gone there is nothing to remove.
void SpatialAnchor::release() {
    if (auto s = _store.lock()) s->removeAnchor(_id);
    _store.reset();
    _id = 0;
}

SpatialAnchor::SpatialAnchor(SpatialAnchor&& other) noexcept
    : _store(std::move(other._store)), _id(other._id), _self(std::move(other._self)) {
    other._id = 0;
    // The cell moves along and is pointed at the new address, so completions already under way
    // reach this object and not the emptied one.
    if (_self) *_self = this;
}

SpatialAnchor& SpatialAnchor::operator=(SpatialAnchor&& other) noexcept {
    if (this == &other) return *this;
    // The old record goes before its id is overwritten, otherwise it would stay in the store with
    // no owner. Replacing the cell below makes completions still pending for the old anchor pass
    // null.
    release();
    _store = std::move(other._store);
    _id = other._id;
    other._id = 0;
    _self = std::move(other._self);
    if (_self) *_self = this;
    return *this;
}

namespace {
// Null when the store is gone or has no such record; the getters then answer false, nil, 0 or no
// pose. The pointer belongs to the store, so use it at once and don't keep it.
const AnchorBackend::AnchorRecord* recordOf(const std::weak_ptr<AnchorBackend>& store, std::uint64_t id) {
    auto s = store.lock();
    return s ? s->anchor(id) : nullptr;
}
}  // namespace

bool SpatialAnchor::created() const {
    const auto* a = recordOf(_store, _id);
    return a && a->created;
}

Uuid SpatialAnchor::uuid() const {
    const auto* a = recordOf(_store, _id);
    return a ? a->uuid : Uuid{};
}

SpaceHandle SpatialAnchor::space() const {
    const auto* a = recordOf(_store, _id);
    return a ? a->space : 0;
}

bool SpatialAnchor::located() const {
    const auto* a = recordOf(_store, _id);
    return a && a->located;
}

std::optional<Pose> SpatialAnchor::pose() const {
    const auto* a = recordOf(_store, _id);
    if (!a || !a->located) return std::nullopt;
    return a->pose;
}

// The completion reaches the anchor where it lives then (it may have moved), or null.
template <class Callback>
AnchorBackend::Completion SpatialAnchor::toOwner(Callback onComplete) const {
    // Captures the cell weakly, not `this`, which could dangle by the time the store answers. Once
    // the component is destroyed the lock fails and the callback gets null, but still hears
    // whether the operation succeeded.
    return [self = std::weak_ptr<SpatialAnchor*>(_self), onComplete = std::move(onComplete)](bool success) {
        if (!onComplete) return;
        const auto owner = self.lock();
        onComplete(owner ? *owner : nullptr, success);
    };
}

void SpatialAnchor::save(SaveCallback onComplete) {
    // With the store gone nothing is started and the callback is not called.
    if (auto s = _store.lock()) s->save(_id, toOwner(std::move(onComplete)));
}

void SpatialAnchor::erase(EraseCallback onComplete) {
    if (auto s = _store.lock()) s->erase(_id, toOwner(std::move(onComplete)));
}

void SpatialAnchor::initializeFromExisting(SpaceHandle space, const Uuid& uuid) {
    if (auto s = _store.lock()) s->bind(_id, space, uuid);
}

}  // namespace platform
