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
