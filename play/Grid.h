// The target shape of the open puzzle. Stand-in: the completion event and Clear().
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Grid : public engine::Behaviour {
public:
    engine::Event<> OnGridComplete;
    engine::Event<> OnCleared;

    void Clear() { OnCleared.fire(); }
};
