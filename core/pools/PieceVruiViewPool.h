// The pool of the entries of the puzzle editor's piece list.
#pragma once

#include "core/pools/ComponentPool.h"

class PieceVruiView;

class PieceVruiViewPool : public ComponentPool<PieceVruiView> {};
