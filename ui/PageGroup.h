// A set of menu pages of which one is open. Stand-in: the set-up flag only.
#pragma once

#include "core/framework/SetupableBehaviour.h"

namespace Tessorin {

class PageGroup : public SetupableBehaviour {};

}  // namespace Tessorin
