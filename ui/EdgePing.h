// The animated ping along a piece's edge. Stand-in: no animation yet; pooled as a whole.
#pragma once

#include "engine/core/Behaviour.h"

class EdgePing : public engine::Behaviour {};
