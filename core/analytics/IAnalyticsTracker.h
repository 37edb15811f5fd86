// The operations of one analytics tracker: forward a named event, with or without its
// properties (a JSON object of names and values, in order), to one analytics service.
#pragma once

#include <string_view>

#include "engine/io/Json.h"

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void TrackEvent(std::string_view eventName) = 0;
    virtual void TrackEvent(std::string_view eventName, const engine::Json& properties) = 0;
};
