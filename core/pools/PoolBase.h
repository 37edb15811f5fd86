// What every pool offers its owner: a set-up routine that fills it over a few frames.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class PoolBase : public engine::Behaviour {
public:
    // Fills the pool to its minimum, a batch per frame.
    virtual engine::Routine Setup() = 0;
};
