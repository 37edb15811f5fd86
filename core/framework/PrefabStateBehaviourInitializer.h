// Placed on the root of a stored template: when the template is instantiated it sets up
// every StateBehaviour of the new tree (inactive ones included) not set up yet.
#pragma once

#include "engine/core/Behaviour.h"

class PrefabStateBehaviourInitializer : public engine::Behaviour {
protected:
    void onCreated() override;
};
