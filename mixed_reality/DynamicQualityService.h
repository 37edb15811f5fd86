// Display refresh rate and render quality per headset. Stand-in: applies nothing.
#pragma once

#include "engine/core/Ref.h"

class State;
namespace Tessorin {
class PageGroup;
}

class DynamicQualityService {
public:
    DynamicQualityService(Tessorin::PageGroup* menuPageGroup, State& state) : _menuPageGroup(menuPageGroup), _state(state) {}

private:
    engine::Ref<Tessorin::PageGroup> _menuPageGroup;
    State& _state;
};
