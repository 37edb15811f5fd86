// Out-of-line parts of the input stand-ins.
#include <cctype>
#include <string>

#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/Log.h"
#include "input/InputService.h"
#include "core/headset/VrUtils.h"


InputService::InputService(State& state) : _state(state) {
    _connections += SubscribeMethod(state.gameState.modeChanged, this, &InputService::OnModeChanged);
    // Sets the flag for the mode already in force, without waiting for a change.
    Apply();
}

// Reads the mode from the state, so the constructor and the change handler share one path.
void InputService::Apply() {
    const Mode mode = _state.gameState.mode();
    _state.input.setTransformEnabled(mode == Mode::puzzle || mode == Mode::editor);
}
