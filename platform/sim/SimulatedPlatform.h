// One run's simulated platform: a simulated headset, the store services answering on its
// frames and the analytics clients, installed for the surfaces as long as it lives. A
// run (the app, a test) makes it before its world and ends it after the world, so that
// what the world tears down still finds the platform; a second run makes its own and
// starts clean. Reads as the headset (`platform->press(...)`).
#pragma once

#include <memory>

#include "platform/backend/Installed.h"
#include "platform/services/AnalyticsClients.h"
#include "platform/services/StoreServices.h"
#include "platform/sim/SimulatedHeadset.h"

namespace platform {

class SimulatedPlatform {
public:
    explicit SimulatedPlatform(HeadsetConfig config = {}) : _run(std::make_unique<Run>(std::move(config))) {}
    SimulatedPlatform(const SimulatedPlatform&) = delete;
    SimulatedPlatform& operator=(const SimulatedPlatform&) = delete;

    SimulatedHeadset& headset() { return _run->headset; }
    StoreServices& store() { return _run->store; }
    AnalyticsClients& analytics() { return _run->analytics; }
    SimulatedHeadset& operator*() { return _run->headset; }
    SimulatedHeadset* operator->() { return &_run->headset; }

    // The device restarts: everything is new, and stored anchors are read again from the
    // same folder (the old headset goes first, so its store file is settled).
    SimulatedHeadset& restart(HeadsetConfig config) {
        _run.reset();
        _run = std::make_unique<Run>(std::move(config));
        return _run->headset;
    }

private:
    struct Run {
        explicit Run(HeadsetConfig config) : headset(std::move(config)), store(headset.scheduler()) {}
        SimulatedHeadset headset;
        StoreServices store;  // after the headset: it answers through the headset's scheduler
        AnalyticsClients analytics;
        Installed<HeadsetBackend> installedHeadset{headset};
        Installed<StoreServices> installedStore{store};
        Installed<AnalyticsClients> installedAnalytics{analytics};
    };
    std::unique_ptr<Run> _run;
};

}  // namespace platform
