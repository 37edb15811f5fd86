#include "core/framework/StaticBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

engine::Ref<StaticBehaviour> StaticBehaviour::_instance;
engine::World* StaticBehaviour::_world = nullptr;

void StaticBehaviour::UseWorld(engine::World* world) {
    if (world == _world) return;
    _world = world;
    _instance.reset();
}

StaticBehaviour* StaticBehaviour::GetInstance() {
    if (StaticBehaviour* host = _instance.get()) return host;
    if (!_world) {
        engine::log::error("[StaticBehaviour] No world to host routines in");
        return nullptr;
    }
    engine::SceneObject& object = _world->createObject("StaticBehaviour");
    _instance = &object.addComponent<StaticBehaviour>();
    return _instance.get();
}
