// A state of the session-restore machine. Stand-in: it only takes its turn.
#pragma once

#include "core/framework/MonoState.h"

class WaitForHtModalState : public MonoState {};
