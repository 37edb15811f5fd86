// The texts and callbacks of one confirmation page.
#pragma once

#include <functional>
#include <string>

struct WarningParams {
    std::string backPage;
    std::string titleString;
    std::string explainerString;
    std::string cancelString;
    bool backOnCancel = true;
    std::function<void()> cancelCallback;
    std::string confirmString;
    bool backOnConfirm = false;
    std::function<void()> confirmCallback;
};
