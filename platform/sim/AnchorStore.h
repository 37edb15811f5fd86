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

#include "platform/backend/AnchorBackend.h"
#include "platform/backend/FrameScheduler.h"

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

class AnchorStore final : public AnchorBackend {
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

    // --- the anchor back end ---
    bool querySpaces(const SpaceQuery& query, AnchorRequestId& requestId) override;
    bool retrieveSpaceQueryResults(AnchorRequestId requestId, std::vector<SpaceQueryResult>& results) override;
    bool getSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool& enabled,
                                 bool& changePending) const override;
    bool setSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool enable,
                                 AnchorRequestId& requestId) override;
    bool locateSpace(SpaceHandle space, Pose& pose) const override;
    engine::Event<AnchorRequestId, bool>& spaceQueryComplete() override { return _spaceQueryComplete; }
    engine::Event<AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool>& spaceSetComponentStatusComplete()
        override {
        return _spaceSetComponentStatusComplete;
    }
    std::uint64_t addAnchor(const std::optional<Pose>& createAt) override;
    void removeAnchor(std::uint64_t id) override;
    const AnchorRecord* anchor(std::uint64_t id) const override;
    void save(std::uint64_t id, Completion onComplete) override;
    void erase(std::uint64_t id, Completion onComplete) override;
    void bind(std::uint64_t id, SpaceHandle space, const Uuid& uuid) override;

private:
    struct AnchorEntry {
        AnchorRecord record;
        std::uint64_t boundFrame = 0;
    };
    struct SpaceRecord {
        Uuid uuid;
        Pose pose;
        bool enabled[2] = {false, false};
        bool pending[2] = {false, false};
    };
    Uuid newUuid();
    SpaceHandle spaceFor(const Uuid& uuid, const Pose& pose, bool enabled);
    AnchorRecord* find(std::uint64_t id);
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
    std::map<std::uint64_t, AnchorEntry> _anchors;
    engine::Event<AnchorRequestId, bool> _spaceQueryComplete;
    engine::Event<AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool> _spaceSetComponentStatusComplete;
    std::map<AnchorRequestId, std::vector<SpaceQueryResult>> _queryResults;
    SpaceHandle _nextSpace = 0x5000;
    AnchorRequestId _nextRequest = 1;
    std::uint64_t _nextAnchor = 1;
    std::uint64_t _frame = 0;
};

}  // namespace platform
