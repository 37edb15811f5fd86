// The lean pool of one component type: no record of taken objects, no position test,
// batches of 10 per frame.
#pragma once

#include "core/pools/ObjectPool.h"

template <class T>
class MonoPool : public ObjectPool<T> {};
