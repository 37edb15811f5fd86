// The listener class placed on controls and pieces; adds nothing to InteractionListener.
#pragma once

#include "interaction/InteractionListener.h"

namespace Tessorin {

class CursorInteractions : public InteractionListener {};

}  // namespace Tessorin
