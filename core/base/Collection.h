// Entities by string id, in insertion order, with added and removed events. Holds shared
// references: the same entity may sit in several collections. Lookup by id is constant
// time; a removed entity frees its place, and the next addition takes the most recently
// freed place before the order grows at the end. Adding without an id gives a random
// 16-character one.
//
// GetValues(), GetEnumerator(), Where() and Select() copy the values first, so a handler
// that adds during such a walk never disturbs it. Range-for (begin/end) walks the live
// slots without copying, for hot loops that do not change the collection.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Entity.h"
#include "core/base/RandomUtils.h"
#include "engine/core/Event.h"

template <class T>
class Collection {
    static_assert(std::is_base_of_v<Entity, T>, "a collection holds entities");

public:
    using Ptr = std::shared_ptr<T>;

    engine::Event<const std::string&> OnAdded;
    engine::Event<const std::string&> OnRemoved;

    Collection() = default;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    // Writes the id into the entity, then stores it. Without an id, a random one; an
    // empty text is a valid id. An id already held stores nothing, fires nothing and
    // returns false (the entity keeps the id written into it).
    bool Add(Ptr obj) { return Add(std::move(obj), RandomUtils::RandomString(16)); }
    bool Add(Ptr obj, std::string id) {
        if (!obj) return false;
        obj->id = id;
        if (_index.contains(id)) return false;
        std::size_t slot;
        if (!_freed.empty()) {
            slot = _freed.back();
            _freed.pop_back();
            _slots[slot] = std::move(obj);
        } else {
            slot = _slots.size();
            _slots.push_back(std::move(obj));
        }
        _index.emplace(id, slot);
        OnAdded.fire(id);
        return true;
    }

    // Absent id: nothing happens. Present: fires OnRemoved while still stored, then removes.
    void Remove(const std::string& id) {
        auto it = _index.find(id);
        if (it == _index.end()) return;
        OnRemoved.fire(id);
        it = _index.find(id);  // a handler may have changed the collection
        if (it == _index.end()) return;
        _slots[it->second].reset();
        _freed.push_back(it->second);
        _index.erase(it);
    }

    Ptr Get(const std::string& id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : _slots[it->second];
    }

    // The entity at that position of the enumeration order; null past the end.
    Ptr Get(int index) const {
        if (index < 0) return nullptr;
        int i = 0;
        for (const Ptr& p : _slots)
            if (p && i++ == index) return p;
        return nullptr;
    }

    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    // Removes every entity; fires no event.
    void Clear() {
        _slots.clear();
        _freed.clear();
        _index.clear();
    }

    int Count() const { return static_cast<int>(_index.size()); }

    // That very object is stored (identity, not equal contents).
    bool Contains(const T* value) const {
        if (!value) return false;
        auto it = _index.find(value->id);
        if (it != _index.end() && _slots[it->second].get() == value) return true;
        for (const Ptr& p : _slots)
            if (p.get() == value) return true;
        return false;
    }
    bool Contains(const Ptr& value) const { return Contains(value.get()); }

    std::vector<Ptr> GetValues() const {
        std::vector<Ptr> values;
        values.reserve(_index.size());
        for (const Ptr& p : _slots)
            if (p) values.push_back(p);
        return values;
    }
    std::vector<Ptr> GetEnumerator() const { return GetValues(); }

    template <class Pred>
    std::vector<Ptr> Where(Pred predicate) const {
        std::vector<Ptr> values = GetValues();
        std::erase_if(values, [&](const Ptr& p) { return !predicate(p); });
        return values;
    }

    template <class Selector>
    std::vector<Ptr> Select(Selector selector) const {
        std::vector<Ptr> values = GetValues();
        for (Ptr& p : values) p = selector(p);
        return values;
    }

    class iterator {
    public:
        iterator(const std::vector<Ptr>* slots, std::size_t i) : _slots(slots), _i(i) { skip(); }
        const Ptr& operator*() const { return (*_slots)[_i]; }
        iterator& operator++() {
            ++_i;
            skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return _i == o._i; }

    private:
        void skip() {
            while (_i < _slots->size() && !(*_slots)[_i]) ++_i;
        }
        const std::vector<Ptr>* _slots;
        std::size_t _i;
    };
    iterator begin() const { return iterator(&_slots, 0); }
    iterator end() const { return iterator(&_slots, _slots.size()); }

private:
    std::vector<Ptr> _slots;  // enumeration order; a removed entity leaves an empty slot
    std::vector<std::size_t> _freed;
    std::unordered_map<std::string, std::size_t> _index;
};
