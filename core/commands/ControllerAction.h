// The base of every command sent over the Dispatcher: its type says which command
// class it is, so a handler switches on `type` and reads the payload through that class.
// Commands are small values; a handler that wants to keep one copies it.
#pragma once

#include "core/commands/ControllerActionType.h"

class ControllerAction {
public:
    explicit ControllerAction(ControllerActionType type) : type(type) {}
    virtual ~ControllerAction() = default;

    ControllerActionType type;

    // The command as its own class; the caller has checked `type`.
    template <class T>
    const T& As() const {
        return static_cast<const T&>(*this);
    }
};
