// A state of the background music machine. Stand-in: it only takes its turn.
#pragma once

#include "core/framework/MonoState.h"

class WaitingState : public MonoState {};
