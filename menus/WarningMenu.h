// The confirmation page. Stand-in: keeps the last warning asked for, so a test can
// confirm or cancel it.
#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "menus/WarningParams.h"

class WarningMenu : public engine::Behaviour {
public:
    void OpenWarning(WarningParams warningParams) {
        _params = std::move(warningParams);
        _open = true;
    }
    void Confirm() {
        _open = false;
        if (_params.confirmCallback) _params.confirmCallback();
    }
    void Cancel() {
        _open = false;
        if (_params.cancelCallback) _params.cancelCallback();
    }
    bool isOpen() const { return _open; }
    const WarningParams& params() const { return _params; }

private:
    WarningParams _params;
    bool _open = false;
};
