// The per-hand input facade over the current input source, shared as InputManager::I.
// Stand-in: Setup() only makes it the shared one.
#pragma once

#include "core/framework/SetupableBehaviour.h"
#include "engine/core/Ref.h"

namespace Tessorin {

class InputManager : public SetupableBehaviour {
public:
    static InputManager* I() { return _instance.get(); }

    void Setup() override {
        if (!_instance) _instance = this;
        SetupableBehaviour::Setup();
    }

private:
    static engine::Ref<InputManager> _instance;
};

}  // namespace Tessorin
