// The spectator cameras. Stand-in: turns them off at set-up. Registers no command handler.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class SpectatorCamModel;

class SpectatorCamService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(SpectatorCamModel* model);

private:
    SpectatorCamModel* _model = nullptr;
};
