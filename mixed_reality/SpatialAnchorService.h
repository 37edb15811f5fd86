// Loads and keeps the spatial anchors. Stand-in: treats the headset as one without
// anchors, so anchor loading is complete at once.
#pragma once

#include "engine/core/Behaviour.h"

class State;

class SpatialAnchorService : public engine::Behaviour {
public:
    void Setup(State* state);
};
