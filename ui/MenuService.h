// Opens, closes and places the menu. Stand-in: keeps its collaborators and registers its
// command handler; the menu commands act on nothing yet.
#pragma once

#include "core/commands/ControllerAction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class State;
class Grid;
namespace Tessorin {
class PageGroup;
}

class MenuService : public engine::Behaviour {
public:
    void Setup(State* state, Tessorin::PageGroup* pageGroup, Grid* grid);

protected:
    void onDestroyed() override;

private:
    void OnAction(const ControllerAction& action);

    State* _state = nullptr;
    engine::Ref<Tessorin::PageGroup> _pageGroup;
    engine::Ref<Grid> _grid;
};
