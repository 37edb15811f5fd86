// A pool of scene objects handled through one component type T of their template's
// root; filled in batches of `_maxInstancesSpawnedPerFrame` per frame.
#pragma once

#include "core/pools/ObjectPool.h"

template <class T>
class ComponentPool : public ObjectPool<T> {
public:
    bool _allowUsedLookup = false;
    int _maxInstancesSpawnedPerFrame = 10;

    bool HasObjectInPos(const engine::Vector3& pos, PoolSpace relativeTo) const {
        if (!_allowUsedLookup) return false;
        for (const engine::Ref<T>& u : this->_used) {
            const T* c = u.get();
            if (!c) continue;
            const engine::Vector3 p =
                relativeTo == PoolSpace::Self ? c->transform().localPosition() : c->transform().position();
            const engine::Vector3 d = p - pos;
            if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return true;
        }
        return false;
    }

protected:
    int BatchSize() const override { return _maxInstancesSpawnedPerFrame; }
    bool UsedLookup() const override { return _allowUsedLookup; }
};
