// One entry of the editor's piece list. Stand-in: nothing more; pooled as a whole object.
#pragma once

#include "engine/core/Behaviour.h"

class PieceVruiView : public engine::Behaviour {};
