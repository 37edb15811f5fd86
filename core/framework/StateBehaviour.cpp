/*
 * Runs ForceSetup before setting the mark, so IsSetup is still false while ForceSetup runs.
 */
#include "core/framework/StateBehaviour.h"

#include "core/state/State.h"

void StateBehaviour::Setup() {
    ForceSetup();
    SetupableBehaviour::Setup();
}

State* StateBehaviour::state() {
    // A null State is not kept; the next call asks again.
    if (!_state) _state = State::instance();
    return _state;
}

void StateBehaviour::SetupOnce() {
    if (IsSetup()) return;
    ForceSetup();
    SetupableBehaviour::Setup();
}
