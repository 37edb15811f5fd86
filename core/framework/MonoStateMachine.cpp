/*
 * Runs one state at a time by activating its scene object and listening to its ToState and Exit
 * events. Init goes through ToState for the entry state, and each later GoToState comes back
 * through the subscribed callbacks into ToState or Exit.
 */
#include "core/framework/MonoStateMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void MonoStateMachine::Init() {
    MonoState* entry = _entryState.get();
    if (!entry) return;
    // Taken before the entry state is activated, so time spent in its enable callback counts
    // towards the completion time.
    startTime = world().clock().unscaledTime();
    ToState(entry);
}

void MonoStateMachine::DeactivateAll() {
    for (const engine::Ref<MonoState>& state : _states)
        if (MonoState* s = state.get()) s->object().setActive(false);
}

void MonoStateMachine::Subscribe(MonoState& state) {
    _toStateSubscriptions.push_back({&state, state.ToState.subscribe(engine::Subscriber::of(this), [this](MonoState* next) { ToState(next); })});
    _exitSubscriptions.push_back({&state, state.Exit.subscribe(engine::Subscriber::of(this), [this] { Exit(); })});
}

void MonoStateMachine::Unsubscribe(std::vector<Subscription>& list, const MonoState* state) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].state.get() == state) {
            list[i].connection.disconnect();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void MonoStateMachine::ToState(MonoState* nextState) {
    if (!nextState) return;
    DeactivateAll();
    nextState->object().setActive(true);
    // If the next state is the current one and still subscribed, the list briefly holds two
    // entries for it. Unsubscribe searches from the back, so the new one goes and the earlier one
    // stays.
    Subscribe(*nextState);
    if (MonoState* current = _currentState.get()) {
        Unsubscribe(_toStateSubscriptions, current);
        Unsubscribe(_exitSubscriptions, current);
    }
    _currentState = nextState;
}

void MonoStateMachine::Exit() {
    if (MonoState* current = _currentState.get()) {
        // Dropped before the states are deactivated, so a GoToState made in a disable callback no
        // longer reaches this machine.
        Unsubscribe(_exitSubscriptions, current);
        Unsubscribe(_toStateSubscriptions, current);
    }
    DeactivateAll();
    OnFinish.fire(ReturnData{world().clock().unscaledTime() - startTime});
}

void MonoStateMachine::onDestroyed() {
    // The callbacks capture this, so they must not outlive the machine.
    for (Subscription& s : _toStateSubscriptions) s.connection.disconnect();
    for (Subscription& s : _exitSubscriptions) s.connection.disconnect();
    _toStateSubscriptions.clear();
    _exitSubscriptions.clear();
}
