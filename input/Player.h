// The player's body in the scene: camera rig, hands, avatar head. Stand-in: Setup()
// records that it ran.
#pragma once

#include "engine/core/Behaviour.h"

class Player : public engine::Behaviour {
public:
    void Setup() { _isSetup = true; }
    bool IsSetup() const { return _isSetup; }

private:
    bool _isSetup = false;
};
