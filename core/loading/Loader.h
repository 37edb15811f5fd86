// A completion flag with an event: something that finishes loading once and tells its
// subscribers. Subscribing after it finished calls back at once; every FinishLoading
// fires all subscribers again.
#pragma once

#include <functional>

#include "engine/core/Event.h"

class Loader {
public:
    virtual ~Loader() = default;

    engine::Event<> OnLoaded;

    // The callback stays subscribed; it also runs now when loading already finished.
    engine::Connection Subscribe(std::function<void()> callback);
    void FinishLoading();
    bool HasFinishedLoading() const { return _loaded; }

protected:
    bool _loaded = false;
};
