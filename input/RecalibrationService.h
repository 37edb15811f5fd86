// Recalibrates and recentres the play area on command. Stand-in: keeps the State,
// registers its command handler (which acts on nothing yet) and makes its sample queues.
#pragma once

#include "core/commands/ControllerAction.h"
#include "core/framework/SetupableBehaviour.h"
#include "core/util/FloatQueue.h"
#include "core/util/VectorQueue.h"

class State;

class RecalibrationService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state);

protected:
    void onDestroyed() override;

private:
    void OnAction(const ControllerAction& action);

    State* _state = nullptr;
    VectorQueue _handPositions{10};
    FloatQueue _angles{10};
};
