/*
 * Finds or creates the world's shared host, and lets a plain object start routines on it and later
 * stop its own through the handles it recorded.
 */
#include "core/framework/StaticBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInstance.h"

StaticBehaviour* StaticBehaviour::GetInstance() {
    if (StaticBehaviour* host = engine::WorldInstance<StaticBehaviour>::get()) return host;
    engine::World* world = engine::World::currentOrNull();
    if (!world) {
        engine::log::error("[StaticBehaviour] No world to host routines in");
        return nullptr;
    }
    StaticBehaviour& host = world->createObject("StaticBehaviour").addComponent<StaticBehaviour>();
    engine::WorldInstance<StaticBehaviour>::claim(host);
    return &host;
}

bool StaticRoutines::Start(engine::Routine routine) {
    StaticBehaviour* host = StaticBehaviour::GetInstance();
    if (!host) return false;
    // Handles of ended routines are dropped here, so the list does not grow with every routine
    // ever started.
    std::erase_if(_handles, [host](engine::RoutineHandle h) { return !host->isRunning(h); });
    _handles.push_back(host->startRoutine(std::move(routine)));
    return true;
}

void StaticRoutines::StopAll() {
    if (_handles.empty()) return;
    // StopAll also runs from the destructor, possibly after the world is gone. It looks the host
    // up without GetInstance, which would create a new host just to stop nothing.
    if (engine::World::currentOrNull())
        if (StaticBehaviour* host = engine::WorldInstance<StaticBehaviour>::get())
            for (engine::RoutineHandle h : _handles) host->stopRoutine(h);
    _handles.clear();
}
