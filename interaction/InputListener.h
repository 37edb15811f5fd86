// A marker component with no behaviour; scene objects carry it to be found by type.
#pragma once

#include "engine/core/Behaviour.h"

namespace Tessorin {

class InputListener : public engine::Behaviour {};

}  // namespace Tessorin
