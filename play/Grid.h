// The target shape of the open puzzle. Stand-in: the completion event, the cells by key
// (scene objects owned by the scene or the cell pool) and Clear().
#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class GridCell;

class Grid : public engine::Behaviour {
public:
    engine::Event<> OnGridComplete;
    engine::Event<> OnCleared;

    std::map<std::string, GridCell*> cells;

    void Clear() {
        cells.clear();
        OnCleared.fire();
    }
};
