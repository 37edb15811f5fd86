// A button that sends one of the session-restore choices. The command type is set in the
// scene; any value other than the two restore choices sends nothing.
#pragma once

#include "core/commands/ControllerActionType.h"
#include "engine/core/Behaviour.h"

class ActionController : public engine::Behaviour {
public:
    ControllerActionType type = ControllerActionType::RESTORE_OPEN_MAIN_MENU;

    void OnClick();
};
