#include "interaction/Interactable.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Tessorin {

void Interactable::interactableState(InteractableState value) {
    if (value == _interactableState) return;
    _interactableState = value;
    onButtonStateChange(value);
    // A handler may already have moved the state on; read it again.
    if (value == InteractableState::clicked && _interactableState != InteractableState::clickedHover) _focused = this;
    if (_logInteractions)
        engine::log::info(object().name() + " interactable state: " + std::string(ToString(value)));
}

}  // namespace Tessorin
