// The session-restore state that waits for the player's choice: listens for the two
// restore commands while it is the current state and leaves for the matching state.
#pragma once

#include "core/commands/ControllerAction.h"
#include "core/framework/MonoState.h"
#include "engine/core/Ref.h"

class WaitForUserRestoreChoiceState : public MonoState {
public:
    engine::Ref<MonoState> restoreState;
    engine::Ref<MonoState> mainMenuState;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnAction(const ControllerAction& action);
};
