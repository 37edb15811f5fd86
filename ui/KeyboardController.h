// The VR keyboard's key handling. Stand-in: Setup() only records that it ran.
#pragma once

#include "engine/core/Behaviour.h"

class KeyboardController : public engine::Behaviour {
public:
    void Setup() { _isSetup = true; }
    bool IsSetup() const { return _isSetup; }

private:
    bool _isSetup = false;
};
