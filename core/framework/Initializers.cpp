// The two StateBehaviour initializers.
#include "core/framework/PrefabStateBehaviourInitializer.h"
#include "core/framework/StateBehaviour.h"
#include "core/framework/StateBehaviourInitializer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void StateBehaviourInitializer::SetupStateBehaviours(State* /*state*/) {
    // SetupOnce is used here because Setup would run ForceSetup again on a component that is
    // already set up, and whatever that override subscribes would then be subscribed twice.
    for (StateBehaviour* behaviour : world().findObjectsOfType<StateBehaviour>(true)) behaviour->SetupOnce();
}

void PrefabStateBehaviourInitializer::onCreated() {
    for (StateBehaviour* behaviour : object().getComponentsInChildren<StateBehaviour>(true)) behaviour->SetupOnce();
}
