// Spatial anchors: poses in the player's room that the headset keeps across runs.
// `SpatialAnchor` is the anchor component a game object carries (create at a pose, save,
// erase, or bind to an anchor found by a query and wait until it is located);
// `SpatialAnchors` is the space API underneath (query stored anchors, enable their
// components, locate them). Every completion is delivered on the main thread from the
// headset's frame update, a frame or more after the call, never inside it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/AnchorBackend.h"
#include "platform/backend/AnchorTypes.h"
#include "platform/backend/DeviceTypes.h"

namespace platform {

class SpatialAnchors {
public:
    // Starts a query; false when the headset refuses it (no request is made then).
    static bool querySpaces(const SpaceQuery& query, AnchorRequestId& requestId);
    // The results of a completed query; false for an unknown or unfinished request.
    static bool retrieveSpaceQueryResults(AnchorRequestId requestId, std::vector<SpaceQueryResult>& results);
    // False when the space is unknown.
    static bool getSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool& enabled, bool& changePending);
    // Asks to enable or disable a component; false when the space is unknown.
    static bool setSpaceComponentStatus(SpaceHandle space, SpaceComponentType type, bool enable, double timeoutSeconds,
                                        AnchorRequestId& requestId);
    // The space's pose; false until its Locatable component is enabled.
    static bool locateSpace(SpaceHandle space, Pose& pose);

    // (request, success)
    static engine::Event<AnchorRequestId, bool>& spaceQueryComplete();
    // (request, success, space, uuid, component, enabled now)
    static engine::Event<AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool>& spaceSetComponentStatusComplete();
};

// The anchor component. Move-only; destroying it leaves a stored anchor stored.
// A completion for an anchor destroyed in the meantime passes a null anchor.
class SpatialAnchor {
public:
    using SaveCallback = std::function<void(SpatialAnchor* anchor, bool success)>;
    using EraseCallback = std::function<void(SpatialAnchor* anchor, bool success)>;

    SpatialAnchor();  // bound to nothing until created or initialised from an existing space
    // Asks the headset to create an anchor at `pose`; `created()` turns true on a later frame.
    explicit SpatialAnchor(const Pose& pose);
    ~SpatialAnchor();
    SpatialAnchor(SpatialAnchor&& other) noexcept;
    SpatialAnchor& operator=(SpatialAnchor&& other) noexcept;
    SpatialAnchor(const SpatialAnchor&) = delete;
    SpatialAnchor& operator=(const SpatialAnchor&) = delete;

    bool created() const;
    Uuid uuid() const;         // nil until created or bound
    SpaceHandle space() const;  // 0 until created or bound
    // The anchor's pose is known: at once for a created anchor, on a later frame for a bound one.
    bool located() const;
    std::optional<Pose> pose() const;

    // Stores the anchor on the device. Fails (callback with false) for an anchor not yet created.
    void save(SaveCallback onComplete);
    // Removes it from the device's store; the callback is optional.
    void erase(EraseCallback onComplete = {});
    // Binds this component to an anchor found by a query; it is located once the space's
    // Locatable component is enabled.
    void initializeFromExisting(SpaceHandle space, const Uuid& uuid);

private:
    explicit SpatialAnchor(const std::optional<Pose>& createAt);
    void release();
    template <class Callback>
    AnchorBackend::Completion toOwner(Callback onComplete) const;
    std::weak_ptr<AnchorBackend> _store;
    std::uint64_t _id = 0;
    std::shared_ptr<SpatialAnchor*> _self;  // where this component lives now, for completions
};

}  // namespace platform
