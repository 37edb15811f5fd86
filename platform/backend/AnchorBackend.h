// What a headset back end's anchor store gives the spatial anchor surfaces: the space
// API (query the stored anchors, enable their components, locate them) and the anchor
// components' records (create, save, erase, bind to a queried space). Every completion
// arrives a frame or more after the call, from the back end's update.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/AnchorTypes.h"
#include "platform/backend/DeviceTypes.h"

namespace platform {

class AnchorBackend {
public:
    // What the store knows of one anchor component.
    struct AnchorRecord {
        bool created = false;
        bool located = false;
        Uuid uuid;
        SpaceHandle space = 0;
        Pose pose;
    };
    using Completion = std::function<void(bool success)>;

    virtual ~AnchorBackend() = default;

    virtual bool querySpaces(const SpaceQuery& query, AnchorRequestId& requestId) = 0;
    virtual bool retrieveSpaceQueryResults(AnchorRequestId requestId, std::vector<SpaceQueryResult>& results) = 0;
    virtual bool getSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool& enabled,
                                         bool& changePending) const = 0;
    virtual bool setSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool enable,
                                         AnchorRequestId& requestId) = 0;
    virtual bool locateSpace(SpaceHandle space, Pose& pose) const = 0;
    // (request, success)
    virtual engine::Event<AnchorRequestId, bool>& spaceQueryComplete() = 0;
    // (request, success, space, uuid, component, enabled now)
    virtual engine::Event<AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool>&
    spaceSetComponentStatusComplete() = 0;

    // A new anchor component's id; with a pose the headset creates an anchor there.
    virtual std::uint64_t addAnchor(const std::optional<Pose>& createAt) = 0;
    virtual void removeAnchor(std::uint64_t id) = 0;
    // Null for an id the store does not know (removed, or never added).
    virtual const AnchorRecord* anchor(std::uint64_t id) const = 0;
    virtual void save(std::uint64_t id, Completion onComplete) = 0;
    virtual void erase(std::uint64_t id, Completion onComplete) = 0;
    virtual void bind(std::uint64_t id, SpaceHandle space, const Uuid& uuid) = 0;
};

}  // namespace platform
