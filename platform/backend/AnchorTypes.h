// Names of the headset's spatial anchors: space handles, request ids, component kinds,
// and the query over the anchors stored on the device with its results. Plain values.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/Uuid.h"

namespace platform {

using SpaceHandle = std::uint64_t;  // 0 is no space
using AnchorRequestId = std::uint64_t;  // 0 is no request

enum class SpaceComponentType { Locatable = 0, Storable = 1 };

// A load query over the anchors stored on the device.
struct SpaceQuery {
    int maxResults = 20;
    double timeoutSeconds = 0.0;  // 0: the headset's own limit
    std::vector<Uuid> uuids;      // empty: every stored anchor
};

struct SpaceQueryResult {
    SpaceHandle space = 0;
    Uuid uuid;
};

}  // namespace platform
