/*
 * Keeps the mock flag as a service of the current world; a missing world or flag reads as off.
 */
#include "core/state/ScriptDefine.h"

#include "engine/core/World.h"

namespace {
struct MockVrFlag {
    bool on = false;
};
}  // namespace

bool ScriptDefine::MockVR() {
    engine::World* world = engine::World::currentOrNull();
    const MockVrFlag* flag = world ? world->services().find<MockVrFlag>() : nullptr;
    return flag && flag->on;
}

void ScriptDefine::SetMockVR(bool on) { engine::service<MockVrFlag>().on = on; }
