// A small state machine whose states are scene objects, one active at a time. Init
// enters the entry state; a state moves on with GoToState; GoToState(null) finishes the
// machine: every state inactive and OnFinish fired with the unscaled seconds since Init.
#pragma once

#include <utility>
#include <vector>

#include "core/framework/MonoState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class MonoStateMachine : public engine::Behaviour {
public:
    struct ReturnData {
        float completionTime = 0.0f;  // unscaled seconds from Init to the end
    };

    engine::Event<ReturnData> OnFinish;

    // Without an entry state nothing happens; calling it again starts over.
    virtual void Init();
    void ToState(MonoState* nextState);
    void Exit();

    MonoState* currentState() const { return _currentState.get(); }

    // Scene wiring.
    std::vector<engine::Ref<MonoState>> _states;
    engine::Ref<MonoState> _entryState;
    float startTime = 0.0f;

protected:
    void onDestroyed() override;

private:
    struct Subscription {
        engine::Ref<MonoState> state;
        engine::Connection connection;
    };
    void Subscribe(MonoState& state);
    // Drops the latest subscription of this machine to that event of that state.
    static void Unsubscribe(std::vector<Subscription>& list, const MonoState* state);
    void DeactivateAll();

    engine::Ref<MonoState> _currentState;
    std::vector<Subscription> _toStateSubscriptions;
    std::vector<Subscription> _exitSubscriptions;
};
