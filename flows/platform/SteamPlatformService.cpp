/*
 * Starts a one-frame wait that uses nothing of the service, so the routine may outlive it.
 */
#include "flows/platform/SteamPlatformService.h"

#include "core/framework/StaticBehaviour.h"

namespace {
engine::Routine WaitOneFrame() { co_await engine::next_frame(); }
}  // namespace

SteamPlatformService::SteamPlatformService(State& state) : _state(&state) {
    if (StaticBehaviour* host = StaticBehaviour::GetInstance()) host->startRoutine(WaitOneFrame());
}
