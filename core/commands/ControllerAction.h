// The base of every command sent over the Dispatcher: its type says which command
// class it is, so a handler switches on `type` and reads the payload through that class.
// Commands are small values; a handler that wants to keep one copies it.
#pragma once

#include <stdexcept>
#include <string>

#include "core/commands/ControllerActionType.h"
#include "engine/core/Object.h"

class ControllerAction {
public:
    explicit ControllerAction(ControllerActionType type) : type(type) {}
    virtual ~ControllerAction() = default;

    ControllerActionType type;

    // The command as its own class. Asking for a class it is not throws (the dispatcher
    // logs it against the handler) rather than reading another command's payload.
    template <class T>
    const T& As() const {
        if (const T* self = dynamic_cast<const T*>(this)) return *self;
        throw std::logic_error(std::string(ToString(type)) + " is not a " + engine::className(typeid(T)));
    }
};
