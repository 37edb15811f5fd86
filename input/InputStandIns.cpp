// Out-of-line parts of the input stand-ins.
#include <cctype>
#include <string>

#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/Log.h"
#include "input/InputService.h"
#include "input/RecalibrationService.h"
#include "core/headset/VrUtils.h"


void RecalibrationService::Setup(State* state) {
    _state = state;
    Dispatcher::Register(this, &RecalibrationService::OnAction);
    SetupableBehaviour::Setup();
}

void RecalibrationService::OnAction(const ControllerAction&) {}

void RecalibrationService::onDestroyed() { Dispatcher::Unregister(this, &RecalibrationService::OnAction); }

InputService::InputService(State& state) : _state(state) {
    _connections += SubscribeMethod(state.gameState.modeChanged, this, &InputService::OnModeChanged);
    Apply();
}

void InputService::Apply() {
    const Mode mode = _state.gameState.mode();
    _state.input.setTransformEnabled(mode == Mode::puzzle || mode == Mode::editor);
}
