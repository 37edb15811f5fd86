// Remembers the open puzzle for restoring the session on the next start. Stand-in: acts
// as if restoring were off, so session loading is complete at once.
#pragma once

#include "core/framework/SetupableBehaviour.h"
#include "engine/core/Ref.h"

class State;
class SpatialAnchorService;

namespace Tessorin {

class SessionService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state, SpatialAnchorService* spatialAnchorService);

private:
    State* _state = nullptr;
    engine::Ref<SpatialAnchorService> _spatialAnchorService;
};

}  // namespace Tessorin
