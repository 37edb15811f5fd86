/*
 * Announces the anchor by dispatching its position and data as one action.
 */
#include "interaction/MenuAnchor.h"

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"

namespace Tessorin {

void MenuAnchor::ForceSetup() { Dispatcher::Dispatch(RegisterMenuAnchorAction(anchorPosition, data)); }

}  // namespace Tessorin
