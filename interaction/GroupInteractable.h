// A control whose state merges the states of its members: either the last member change
// wins, or the group only shows hover while any member is interacted.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "interaction/Interactable.h"

namespace Tessorin {

class GroupInteractable : public Interactable {
public:
    enum class Method : int { copyAnyNewState = 0, prioritizeHover = 1 };

    Method _method = Method::copyAnyNewState;              // scene setting
    std::vector<engine::Ref<Interactable>> _interactables;  // scene setting

    void CheckToUpdateState(InteractableState state);
    // Some member is not normal.
    bool AnyInteractableInteracted() const;

protected:
    void onStarted() override;
};

}  // namespace Tessorin
