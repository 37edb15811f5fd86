// What play and the hands call of the debug drawing: a point marker or a line shown for
// the current frame, and an axis marker hung under a parent until it is given back.
// Devtools' VrDebug implements it and the scene installs it in the run's world; with none
// installed nothing is drawn.
#pragma once

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {
class Transform;
}

class IVrDebug {
public:
    virtual ~IVrDebug() = default;
    // Tinted with `colour` unless it is all but zero; scaled uniformly by `scale`.
    virtual void DrawPoint(const engine::Vector3& position, const engine::Color& colour, float scale) = 0;
    virtual void DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& colour,
                          float thickness) = 0;
    virtual engine::Transform* SpawnAxis(engine::Transform& parent, float scale) = 0;

    // The current world's; null when none is installed.
    static IVrDebug* Current() {
        engine::World* world = engine::World::currentOrNull();
        return world ? world->services().find<IVrDebug>() : nullptr;
    }
    // Binds `debug` (not owned) in the world's context; null takes it away.
    static void Install(engine::World& world, IVrDebug* debug) {
        if (debug) world.services().bind<IVrDebug>(*debug);
        else world.services().remove<IVrDebug>();
    }
};
