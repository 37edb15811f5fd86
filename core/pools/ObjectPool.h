// The shared machinery of the pool kinds: scene objects (or one component type of them)
// instantiated from a stored template, hidden when unused, handed out oldest first and
// taken back. A pool never destroys and never shrinks; an empty pool makes one more.
// Get and Return allocate nothing once the pool has held that many instances: the queue
// and the list of taken objects are rings and vectors that only grow. When UsedLookup()
// says so, the taken objects are recorded so positions can be tested.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/pools/HideMethod.h"
#include "core/pools/PoolBase.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"

namespace pools_detail {

inline engine::SceneObject& ObjectOf(engine::SceneObject& o) { return o; }
inline engine::SceneObject& ObjectOf(engine::Component& c) { return c.object(); }

template <class T>
T* ItemOf(engine::SceneObject& root) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) return &root;
    else return root.getComponent<T>();
}

// First in, first out, over a vector that grows by doubling and is reused.
template <class T>
class Ring {
public:
    bool empty() const { return _count == 0; }
    std::size_t size() const { return _count; }
    void push(engine::Ref<T> item) {
        if (_count == _items.size()) grow();
        _items[(_head + _count) % _items.size()] = std::move(item);
        ++_count;
    }
    engine::Ref<T> pop() {
        engine::Ref<T> item = std::move(_items[_head]);
        _items[_head].reset();
        _head = (_head + 1) % _items.size();
        --_count;
        return item;
    }
    template <class F>
    void forEach(F&& f) const {
        for (std::size_t i = 0; i < _count; ++i) f(_items[(_head + i) % _items.size()]);
    }

private:
    void grow() {
        std::vector<engine::Ref<T>> bigger(std::max<std::size_t>(8, _items.size() * 2));
        for (std::size_t i = 0; i < _count; ++i) bigger[i] = std::move(_items[(_head + i) % _items.size()]);
        _items = std::move(bigger);
        _head = 0;
    }
    std::vector<engine::Ref<T>> _items;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace pools_detail

template <class T>
class ObjectPool : public PoolBase {
public:
    static constexpr float HiddenDistance = 1000.0f;

    // Scene values.
    engine::Template _prefab;
    int _minInstances = 0;
    engine::Ref<engine::Transform> _unusedParent;
    HideMethod _hideMethod = HideMethod::Disable;

    engine::Routine Setup() override {
        if (!_unusedParent) _unusedParent = &transform();
        co_await PopulateAsync(BatchSize());
    }

    engine::Routine PopulateAsync(int instancesPerFrame) {
        const int batch = std::max(1, instancesPerFrame);  // a batch of 0 would never end
        int total = 0;
        while (total < _minInstances) {
            for (int step = 0; step < batch && total + step < _minInstances; ++step) AddToPool();
            co_await engine::next_frame();
            total += batch;
        }
    }

    virtual T* Get() {
        --__inPool;
        ++__outOfPool;
        if (_unused.empty()) AddToPool();
        if (_unused.empty()) return nullptr;  // the template does not make a T
        T* item = _unused.pop().get();
        if (!item) return Get();  // destroyed behind the pool's back: take the next one
        Show(*item);
        if (UsedLookup()) _used.push_back(item);
        return item;
    }

    // A null object is ignored. The pool does not check where the object came from.
    virtual void Return(T* item) {
        if (!item) return;
        if (UsedLookup()) {
            auto it = std::find_if(_used.begin(), _used.end(), [&](const engine::Ref<T>& u) { return u.get() == item; });
            if (it != _used.end()) {
                *it = std::move(_used.back());
                _used.pop_back();
            }
        }
        Hide(item);
        engine::Transform& t = pools_detail::ObjectOf(*item).transform();
        if (t.parent() != _unusedParent.get()) t.setParent(_unusedParent.get(), true);
        _unused.push(item);
        ++__inPool;
        --__outOfPool;
    }

    void AddToPool() {
        engine::SceneObject& root = world().instantiate(_prefab, _unusedParent.get());
        T* item = pools_detail::ItemOf<T>(root);
        if (!item) {
            engine::log::error("[" + object().name() + "] The pool's template has no component to pool");
            return;
        }
        Hide(item);
        _unused.push(item);
        ++__instancesCreated;
    }

    void Show(T& item) {
        if (_hideMethod == HideMethod::Disable) pools_detail::ObjectOf(item).setActive(true);
    }
    void Hide(T* item) {
        if (!item) return;
        if (_hideMethod == HideMethod::Disable) pools_detail::ObjectOf(*item).setActive(false);
        else pools_detail::ObjectOf(*item).transform().setPosition(engine::Vector3(HiddenDistance));
    }

    // Every unused instance goes under `_unusedParent` (keeping its world pose).
    void ReparentUnused() {
        _unused.forEach([this](const engine::Ref<T>& u) {
            if (T* item = u.get()) {
                engine::Transform& t = pools_detail::ObjectOf(*item).transform();
                if (t.parent() != _unusedParent.get()) t.setParent(_unusedParent.get(), true);
            }
        });
    }

    std::size_t unusedCount() const { return _unused.size(); }

    // Whether a taken object lies at `pos` (its local position with PoolSpace::Self, else
    // its world position); always false unless UsedLookup() records the taken ones.
    bool HasObjectInPos(const engine::Vector3& pos, PoolSpace relativeTo) const {
        if (!UsedLookup()) return false;
        for (const engine::Ref<T>& u : _used) {
            const T* item = u.get();
            if (!item) continue;
            const engine::Transform& t = item->transform();  // scene objects and components both have one
            const engine::Vector3 d = (relativeTo == PoolSpace::Self ? t.localPosition() : t.position()) - pos;
            if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return true;
        }
        return false;
    }

    // Diagnostics.
    int __instancesCreated = 0;
    int __inPool = 0;
    int __outOfPool = 0;

protected:
    virtual int BatchSize() const { return 10; }
    virtual bool UsedLookup() const { return false; }
    void onFrame() override { __inPool = static_cast<int>(_unused.size()); }

    pools_detail::Ring<T> _unused;
    std::vector<engine::Ref<T>> _used;  // only with UsedLookup()
};
