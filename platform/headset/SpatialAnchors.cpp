#include "platform/headset/SpatialAnchors.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

namespace {
AnchorStore& store() { return *SimulatedHeadset::current().anchorStore(); }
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

engine::Event<AnchorRequestId, bool>& SpatialAnchors::spaceQueryComplete() { return store().spaceQueryComplete; }

engine::Event<AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool>&
SpatialAnchors::spaceSetComponentStatusComplete() {
    return store().spaceSetComponentStatusComplete;
}

// --- SpatialAnchor ---

SpatialAnchor::SpatialAnchor() {
    const auto& s = SimulatedHeadset::current().anchorStore();
    _store = s;
    _id = s->addAnchor(this, std::nullopt);
}

SpatialAnchor::SpatialAnchor(const Pose& pose) {
    const auto& s = SimulatedHeadset::current().anchorStore();
    _store = s;
    _id = s->addAnchor(this, pose);
}

SpatialAnchor::~SpatialAnchor() { release(); }

void SpatialAnchor::release() {
    if (auto s = _store.lock()) s->removeAnchor(_id);
    _store.reset();
    _id = 0;
}

SpatialAnchor::SpatialAnchor(SpatialAnchor&& other) noexcept : _store(std::move(other._store)), _id(other._id) {
    other._id = 0;
    if (auto s = _store.lock()) s->moveOwner(_id, this);
}

SpatialAnchor& SpatialAnchor::operator=(SpatialAnchor&& other) noexcept {
    if (this == &other) return *this;
    release();
    _store = std::move(other._store);
    _id = other._id;
    other._id = 0;
    if (auto s = _store.lock()) s->moveOwner(_id, this);
    return *this;
}

namespace {
const AnchorStore::AnchorRecord* recordOf(const std::weak_ptr<AnchorStore>& store, std::uint64_t id) {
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

void SpatialAnchor::save(SaveCallback onComplete) {
    if (auto s = _store.lock()) s->save(_id, std::move(onComplete));
}

void SpatialAnchor::erase(EraseCallback onComplete) {
    if (auto s = _store.lock()) s->erase(_id, std::move(onComplete));
}

void SpatialAnchor::initializeFromExisting(SpaceHandle space, const Uuid& uuid) {
    if (auto s = _store.lock()) s->bind(_id, space, uuid);
}

}  // namespace platform
