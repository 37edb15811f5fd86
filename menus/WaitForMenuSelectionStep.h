// The intro step that waits until the player picks a level: listens for RESTORE_OPEN_LEVEL
// from the start of its step until it is disabled. Stand-in of the intro step.
#pragma once

#include "core/commands/ControllerAction.h"
#include "engine/core/Behaviour.h"

class WaitForMenuSelectionStep : public engine::Behaviour {
public:
    void StartStep();
    bool finished() const { return _finished; }

protected:
    void onDisabled() override;

private:
    void OnAction(const ControllerAction& action);
    bool _finished = false;
};
