// The pool of the UI toolkit's animated edge pings, filled by its scene-effects component.
#pragma once

#include "core/pools/MonoPool.h"

class EdgePing;

class EdgePingPool : public MonoPool<EdgePing> {};
