/*
 * Keeps simulated anchors in three tables tied together by uuid: `_stored` mirrors the device,
 * `_spaces` holds poses and component flags by handle, and `_anchors` holds the records of the
 * game's anchors. Requests return at once and finish in callbacks on the frame scheduler, which
 * look their record up again by id or handle. `_stored` is filled lazily, so ensureLoaded() must
 * have run before it is read or changed. A stored anchor comes back through a query, which gives
 * it a space; once bound to that space and locatable, update() gives it its pose.
 */
#include "platform/sim/AnchorStore.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"

namespace platform {

namespace {

constexpr const char* kFileName = "spatial_anchors.json";

engine::Json poseToJson(const Pose& pose) {
    return engine::Json{{"position", {pose.position.x, pose.position.y, pose.position.z}},
                        {"rotation", {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}}};
}

// Checks both arrays in full before touching `pose`, so a false return leaves the caller's value
// as it was.
bool poseFromJson(const engine::Json& j, Pose& pose) {
    if (!j.is_object() || !j.contains("position") || !j.contains("rotation")) return false;
    const engine::Json& p = j["position"];
    const engine::Json& r = j["rotation"];
    if (!p.is_array() || p.size() != 3 || !r.is_array() || r.size() != 4) return false;
    for (const auto& v : p)
        if (!v.is_number()) return false;
    for (const auto& v : r)
        if (!v.is_number()) return false;
    pose.position = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    // The file keeps x, y, z, w but the constructor takes w first: a stored [0, 0, 0, 1] becomes
    // Quaternion(1, 0, 0, 0).
    pose.rotation = engine::Quaternion(r[3].get<float>(), r[0].get<float>(), r[1].get<float>(), r[2].get<float>());
    return true;
}

}  // namespace

AnchorStore::AnchorStore(FrameScheduler& scheduler, std::optional<std::filesystem::path> folder, std::uint64_t seed)
    : _scheduler(scheduler), _folder(std::move(folder)), _random(seed) {}

std::filesystem::path AnchorStore::file() {
    // The default folder is looked up on first use and then kept, so later calls give the same
    // path. An empty folder gives an empty path, which loading and writing take as memory only.
    if (!_folder) _folder = engine::PersistentData::path();
    return _folder->empty() ? std::filesystem::path() : *_folder / kFileName;
}

const std::vector<AnchorStore::StoredAnchor>& AnchorStore::stored() {
    ensureLoaded();
    return _stored;
}

void AnchorStore::ensureLoaded() {
    if (_loaded) return;
    // Set before any of the early returns, so the file is tried once whatever the outcome. A
    // second pass would append the same entries to `_stored` again.
    _loaded = true;
    const std::filesystem::path path = file();
    if (path.empty()) return;
    std::string what;
    switch (engine::fileKind(path, &what)) {
        case engine::FileKind::Missing: return;  // nothing stored yet
        case engine::FileKind::Other:
            // Writes refuse it as well: the anchors of this run are not kept.
            engine::log::warning("[AnchorStore] " + path.string() + " is " + what + ": not read, and not written over");
            return;
        case engine::FileKind::Regular: break;
    }
    std::optional<std::string> text = engine::readWholeFile(path);
    // With exceptions switched off, bad JSON comes back as a discarded value. A failed read
    // becomes a null document, so both end in the branch below.
    engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("anchors") || !doc["anchors"].is_array()) {
        // The next save writes over it: keep what it held.
        std::string error;
        const auto kept = engine::keepAside(path, &error);
        engine::log::warning("[AnchorStore] Anchor store file unreadable, starting empty" +
                             (kept ? " (kept as " + kept->string() + ")" : " (could not keep a copy: " + error + ")"));
        return;
    }
    // One bad entry costs only itself: the others still load, in file order.
    for (const engine::Json& entry : doc["anchors"]) {
        StoredAnchor anchor;
        const bool ok = entry.is_object() && entry.contains("uuid") && entry["uuid"].is_string() &&
                        poseFromJson(entry, anchor.pose);
        std::optional<Uuid> uuid = ok ? Uuid::parse(entry["uuid"].get<std::string>()) : std::nullopt;
        if (!uuid) {
            engine::log::warning("[AnchorStore] Skipping an unreadable stored anchor");
            continue;
        }
        anchor.uuid = *uuid;
        _stored.push_back(anchor);
    }
}

// Rewrites the whole file from `_stored`. Memory-only mode counts as success, so save() and
// erase() work the same way without a file.
bool AnchorStore::write() {
    const std::filesystem::path path = file();
    if (path.empty()) return true;
    engine::Json doc;
    // Set explicitly so that an empty store is written as an empty array; ensureLoaded() treats a
    // file without an "anchors" array as unreadable.
    doc["anchors"] = engine::Json::array();
    for (const StoredAnchor& a : _stored) {
        engine::Json entry{{"uuid", a.uuid.toString()}};
        // Merges the position and rotation keys in beside "uuid", the flat layout poseFromJson()
        // reads back.
        entry.update(poseToJson(a.pose));
        doc["anchors"].push_back(std::move(entry));
    }
    std::string error;
    if (!engine::writeFileAtomically(path, doc.dump(2), &error)) {
        engine::log::error("[AnchorStore] Could not write the anchor store file: " + error);
        return false;
    }
    return true;
}

Uuid AnchorStore::newUuid() {
    ensureLoaded();
    for (;;) {
        Uuid id = Uuid::fromRandom(_random(), _random());
        // Spaces are checked as well as stored anchors, because an anchor that was never saved, or
        // has been erased, still has its uuid on a space.
        const bool taken = std::any_of(_stored.begin(), _stored.end(), [&](const StoredAnchor& a) { return a.uuid == id; }) ||
                           std::any_of(_spaces.begin(), _spaces.end(), [&](const auto& s) { return s.second.uuid == id; });
        if (!taken) return id;
    }
}

// Keeps one space per uuid. If the uuid already has one, its handle is returned and `pose` and
// `enabled` are ignored, so an anchor created this session stays locatable when a later query
// finds it.
SpaceHandle AnchorStore::spaceFor(const Uuid& uuid, const Pose& pose, bool enabled) {
    for (auto& [handle, space] : _spaces)
        if (space.uuid == uuid) return handle;
    // Handles count up from 0x5000, which leaves 0 free to mean "no space" in update().
    const SpaceHandle handle = _nextSpace++;
    SpaceRecord record;
    record.uuid = uuid;
    record.pose = pose;
    record.enabled[0] = record.enabled[1] = enabled;
    _spaces.emplace(handle, record);
    return handle;
}

// Changes the stored pose and the live space together, so locateSpace() agrees with `_stored`.
// Records already located keep their old pose, and the file changes only with the next write().
void AnchorStore::moveStoredAnchor(const Uuid& uuid, const Pose& pose) {
    ensureLoaded();
    for (StoredAnchor& a : _stored)
        if (a.uuid == uuid) a.pose = pose;
    for (auto& [handle, space] : _spaces)
        if (space.uuid == uuid) space.pose = pose;
}

// --- space API ---

bool AnchorStore::querySpaces(const SpaceQuery& query, AnchorRequestId& requestId) {
    // A refusal leaves `requestId` untouched and fires no completion.
    if (_script.refuseQueries) return false;
    ensureLoaded();
    requestId = _nextRequest++;
    const AnchorRequestId id = requestId;
    // The latency is read now, but `failQueries` and `locatableOnLoad` are read when the callback
    // runs, so a script can still change them while the query is in flight.
    _scheduler.schedule(_script.latencyFrames, [this, id, query] {
        if (_script.failQueries) {
            _spaceQueryComplete.fire(id, false);
            return;
        }
        std::vector<SpaceQueryResult> results;
        for (const StoredAnchor& a : _stored) {
            // Counts matches, not anchors looked at: with `maxResults` 2, the search goes on past
            // anchors that do not match until two are found. Zero gives an empty but successful
            // result.
            if (static_cast<int>(results.size()) >= query.maxResults) break;
            // An empty uuid list means no filter.
            if (!query.uuids.empty() && std::find(query.uuids.begin(), query.uuids.end(), a.uuid) == query.uuids.end())
                continue;
            results.push_back({spaceFor(a.uuid, a.pose, _script.locatableOnLoad), a.uuid});
        }
        // Stored before the event fires, so a handler can fetch the results from inside it.
        _queryResults[id] = std::move(results);
        _spaceQueryComplete.fire(id, true);
    });
    return true;
}

bool AnchorStore::retrieveSpaceQueryResults(AnchorRequestId requestId, std::vector<SpaceQueryResult>& results) {
    auto it = _queryResults.find(requestId);
    if (it == _queryResults.end()) return false;
    results = it->second;
    return true;
}

bool AnchorStore::getSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool& enabled,
                                          bool& changePending) const {
    auto it = _spaces.find(space);
    if (it == _spaces.end()) return false;
    enabled = it->second.enabled[static_cast<int>(type)];
    changePending = it->second.pending[static_cast<int>(type)];
    return true;
}

bool AnchorStore::setSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool enable,
                                          AnchorRequestId& requestId) {
    auto it = _spaces.find(space);
    if (it == _spaces.end()) return false;
    requestId = _nextRequest++;
    const int t = static_cast<int>(type);
    // Pending from the moment of the request. When the script drops the request, the flag stays
    // set because the callback that clears it is not scheduled.
    it->second.pending[t] = true;
    if (_script.dropComponentRequests) return true;  // the headset never answers
    const AnchorRequestId id = requestId;
    _scheduler.schedule(_script.latencyFrames, [this, id, space, type, t, enable] {
        auto found = _spaces.find(space);
        if (found == _spaces.end()) return;
        SpaceRecord& record = found->second;
        record.pending[t] = false;
        const bool success = !_script.failComponentRequests;
        if (success) record.enabled[t] = enable;
        // Reports the state now in force, not the one asked for: a failed request to enable a
        // disabled component fires with success false and enabled false.
        _spaceSetComponentStatusComplete.fire(id, success, space, record.uuid, type, record.enabled[t]);
    });
    return true;
}

bool AnchorStore::locateSpace(SpaceHandle space, Pose& pose) const {
    auto it = _spaces.find(space);
    // An unknown handle and a space whose Locatable component is off give the same answer, and
    // `pose` is left alone.
    if (it == _spaces.end() || !it->second.enabled[static_cast<int>(SpaceComponentType::Locatable)]) return false;
    pose = it->second.pose;
    return true;
}

// --- anchor components ---

std::uint64_t AnchorStore::addAnchor(const std::optional<Pose>& createAt) {
    const std::uint64_t id = _nextAnchor++;
    // The entry exists at once, so the id can be used straight away. Without `createAt` it stays
    // blank until bind() fills it.
    _anchors.emplace(id, AnchorEntry{});
    if (createAt) {
        const Pose pose = *createAt;
        _scheduler.schedule(_script.latencyFrames, [this, id, pose] {
            AnchorRecord* found = find(id);
            // removeAnchor() may have run during the wait; then no uuid is drawn and no space is
            // made.
            if (!found) return;
            AnchorRecord& a = *found;
            a.uuid = newUuid();
            a.space = spaceFor(a.uuid, pose, true);
            a.pose = pose;
            a.created = true;
            // Already located, so update() leaves this anchor alone.
            a.located = true;
        });
    }
    return id;
}

void AnchorStore::removeAnchor(std::uint64_t id) { _anchors.erase(id); }

const AnchorStore::AnchorRecord* AnchorStore::anchor(std::uint64_t id) const {
    auto it = _anchors.find(id);
    return it == _anchors.end() ? nullptr : &it->second.record;
}

AnchorStore::AnchorRecord* AnchorStore::find(std::uint64_t id) {
    auto it = _anchors.find(id);
    return it == _anchors.end() ? nullptr : &it->second.record;
}

void AnchorStore::save(std::uint64_t id, Completion onComplete) {
    // An anchor the headset has not created yet cannot be saved, even if creation lands first.
    const AnchorRecord* asked = anchor(id);
    const bool createdWhenAsked = asked && asked->created;
    _scheduler.schedule(_script.latencyFrames, [this, id, createdWhenAsked, onComplete = std::move(onComplete)] {
        const AnchorRecord* a = anchor(id);
        bool success = false;
        Uuid uuid;
        if (a && createdWhenAsked) {
            ensureLoaded();
            uuid = a->uuid;
            if (!_script.failSaves) {
                // Copied so that a failed write can be undone.
                std::vector<StoredAnchor> before = _stored;
                // Saving the same anchor again updates its pose instead of adding a second entry.
                auto it = std::find_if(_stored.begin(), _stored.end(), [&](const StoredAnchor& s) { return s.uuid == uuid; });
                if (it != _stored.end())
                    it->pose = a->pose;
                else
                    _stored.push_back({uuid, a->pose});
                success = write();
                if (!success) _stored = std::move(before);  // the device holds what the file holds
            }
        }
        // Failures are recorded too. An anchor that is gone, or was not created when asked, leaves
        // a default uuid here.
        _saves.push_back({uuid, success});
        if (onComplete) onComplete(success);
    });
}

// Takes the uuid from the record at completion time. Only the stored entry goes: the anchor's
// record and space remain, so it can be saved again.
void AnchorStore::erase(std::uint64_t id, Completion onComplete) {
    _scheduler.schedule(_script.latencyFrames, [this, id, onComplete = std::move(onComplete)] {
        const AnchorRecord* a = anchor(id);
        bool success = false;
        if (a && !a->uuid.isNil() && !_script.failErases) {
            ensureLoaded();
            const Uuid uuid = a->uuid;
            std::vector<StoredAnchor> before = _stored;
            const auto removed = std::erase_if(_stored, [&](const StoredAnchor& s) { return s.uuid == uuid; });
            // Erasing an anchor that is not stored fails without writing the file.
            success = removed > 0 && write();
            if (removed > 0 && !success) _stored = std::move(before);
            // Unlike `_saves`, this list holds successes only.
            if (success) _erases.push_back(uuid);
        }
        if (onComplete) onComplete(success);
    });
}

// Attaches an existing space to an anchor. Marking it created lets save() accept it, and clearing
// `located` hands it to update(), which fetches the pose.
void AnchorStore::bind(std::uint64_t id, SpaceHandle space, const Uuid& uuid) {
    auto it = _anchors.find(id);
    if (it == _anchors.end()) return;
    AnchorRecord& a = it->second.record;
    a.space = space;
    a.uuid = uuid;
    a.created = true;
    a.located = false;
    it->second.boundFrame = _frame;
}

void AnchorStore::update(std::uint64_t frame) {
    _frame = frame;
    for (auto& [id, entry] : _anchors) {
        AnchorRecord& a = entry.record;
        // Waits out the latency, at least one frame: bound after update(10) with a latency of 3,
        // an anchor is first tried at frame 13.
        if (a.located || a.space == 0 ||
            frame < entry.boundFrame + static_cast<std::uint64_t>(std::max(1, _script.latencyFrames)))
            continue;
        Pose pose;
        // A failed locate changes nothing and is tried again next frame, so the anchor is found
        // once its space becomes locatable.
        if (locateSpace(a.space, pose)) {
            a.pose = pose;
            a.located = true;
        }
    }
}

}  // namespace platform
