// The simulated headset's anchor store: anchors created this session, the spaces the
// game can query and locate, and the anchors saved on the device, kept in one JSON file
// under the persistent data folder (written to a temporary file, then renamed over the
// old one). The file is first read when anchors are first used; with an empty folder the
// stored anchors live in memory for the headset's life. Every completion goes through
// the frame scheduler, `latencyFrames` ahead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "platform/headset/SpatialAnchors.h"
#include "platform/sim/FrameScheduler.h"

namespace platform {

// What a test script can make the store do.
struct AnchorStoreScript {
    int latencyFrames = 1;               // frames from a call to its completion
    bool failSaves = false;              // saves complete with failure, nothing stored
    bool failErases = false;
    bool refuseQueries = false;          // querySpaces answers false
    bool failQueries = false;            // queries complete with failure
    bool dropComponentRequests = false;  // component requests never complete
    bool failComponentRequests = false;  // component requests complete with failure
    bool locatableOnLoad = false;        // queried spaces start with both components enabled
};

class AnchorStore {
public:
    struct StoredAnchor {
        Uuid uuid;
        Pose pose;
    };
    struct SaveRecord {
        Uuid uuid;
        bool success = false;
    };

    // `folder` unset: the engine's persistent data folder.
    AnchorStore(FrameScheduler& scheduler, std::optional<std::filesystem::path> folder, std::uint64_t seed);
    AnchorStore(const AnchorStore&) = delete;
    AnchorStore& operator=(const AnchorStore&) = delete;

    AnchorStoreScript& script() { return _script; }
    // The anchors on the device now.
    const std::vector<StoredAnchor>& stored();
    // Every save the game asked for, in completion order.
    const std::vector<SaveRecord>& saves() const { return _saves; }
    const std::vector<Uuid>& erases() const { return _erases; }
    // The store file; empty when anchors are kept in memory.
    std::filesystem::path file();
    // Moves a stored anchor (the room shifted under it); takes effect for later locates.
    void moveStoredAnchor(const Uuid& uuid, const Pose& pose);

    // Called once per frame after the scheduler pump: locates bound anchors.
    void update(std::uint64_t frame);

    // Space API (see SpatialAnchors).
    bool querySpaces(const SpaceQuery& query, AnchorRequestId& requestId);
    bool retrieveSpaceQueryResults(AnchorRequestId requestId, std::vector<SpaceQueryResult>& results);
    bool getSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool& enabled, bool& changePending) const;
    bool setSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool enable, AnchorRequestId& requestId);
    bool locateSpace(SpaceHandle space, Pose& pose) const;
    engine::Event<AnchorRequestId, bool> spaceQueryComplete;
    engine::Event<AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool> spaceSetComponentStatusComplete;

    // Anchor components (see SpatialAnchor).
    std::uint64_t addAnchor(SpatialAnchor* owner, const std::optional<Pose>& createAt);
    void removeAnchor(std::uint64_t id);
    void moveOwner(std::uint64_t id, SpatialAnchor* owner);
    struct AnchorRecord {
        SpatialAnchor* owner = nullptr;
        bool created = false;
        bool located = false;
        Uuid uuid;
        SpaceHandle space = 0;
        Pose pose;
        std::uint64_t boundFrame = 0;
    };
    const AnchorRecord* anchor(std::uint64_t id) const;
    void save(std::uint64_t id, SpatialAnchor::SaveCallback onComplete);
    void erase(std::uint64_t id, SpatialAnchor::EraseCallback onComplete);
    void bind(std::uint64_t id, SpaceHandle space, const Uuid& uuid);

private:
    struct SpaceRecord {
        Uuid uuid;
        Pose pose;
        bool enabled[2] = {false, false};
        bool pending[2] = {false, false};
    };
    Uuid newUuid();
    SpaceHandle spaceFor(const Uuid& uuid, const Pose& pose, bool enabled);
    SpatialAnchor* ownerOf(std::uint64_t id) const;
    void ensureLoaded();
    bool write();

    FrameScheduler& _scheduler;
    std::optional<std::filesystem::path> _folder;
    bool _loaded = false;
    std::mt19937_64 _random;
    AnchorStoreScript _script;
    std::vector<StoredAnchor> _stored;
    std::vector<SaveRecord> _saves;
    std::vector<Uuid> _erases;
    std::map<SpaceHandle, SpaceRecord> _spaces;
    std::map<std::uint64_t, AnchorRecord> _anchors;
    std::map<AnchorRequestId, std::vector<SpaceQueryResult>> _queryResults;
    SpaceHandle _nextSpace = 0x5000;
    AnchorRequestId _nextRequest = 1;
    std::uint64_t _nextAnchor = 1;
    std::uint64_t _frame = 0;
};

}  // namespace platform
