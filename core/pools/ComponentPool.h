// A pool of scene objects handled through one component type T of their template's
// root; filled in batches of `_maxInstancesSpawnedPerFrame` per frame.
#pragma once

#include "core/pools/ObjectPool.h"

template <class T>
class ComponentPool : public ObjectPool<T> {
public:
    bool _allowUsedLookup = false;
    int _maxInstancesSpawnedPerFrame = 10;

protected:
    int BatchSize() const override { return _maxInstancesSpawnedPerFrame; }
    bool UsedLookup() const override { return _allowUsedLookup; }
};
