// Values by text key that iterate in insertion order, except that an entry added after a
// removal takes the place the latest removal freed; every "first in map order" tie-break
// of puzzle play relies on that order. Look-ups take a string_view and allocate nothing;
// adding allocates a map node (and a key copy beyond the small-string size).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class KeyedList {
    struct Slot {
        std::string key;
        V value{};
        bool used = false;
    };

public:
    struct Entry {
        const std::string& key;
        const V& value;  // the values are handles: a const handle still reaches its object
    };

    class iterator {
    public:
        iterator(const std::vector<Slot>* slots, std::size_t i) : _slots(slots), _i(i) { skip(); }
        Entry operator*() const { return {(*_slots)[_i].key, (*_slots)[_i].value}; }
        iterator& operator++() {
            ++_i;
            skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return _i == o._i; }

    private:
        void skip() {
            while (_i < _slots->size() && !(*_slots)[_i].used) ++_i;
        }
        const std::vector<Slot>* _slots;
        std::size_t _i;
    };

    iterator begin() const { return iterator(&_slots, 0); }
    iterator end() const { return iterator(&_slots, _slots.size()); }

    std::size_t size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }
    bool contains(std::string_view key) const { return _index.find(key) != _index.end(); }

    // The value under key, or a value-initialised V (null for pointers).
    V get(std::string_view key) const {
        auto it = _index.find(key);
        return it == _index.end() ? V{} : _slots[it->second].value;
    }

    // False, changing nothing, when the key is taken.
    bool add(std::string key, V value) {
        if (contains(key)) return false;
        std::size_t at;
        if (!_free.empty()) {
            at = _free.back();
            _free.pop_back();
        } else {
            at = _slots.size();
            _slots.emplace_back();
        }
        Slot& s = _slots[at];
        s.key = std::move(key);
        s.value = std::move(value);
        s.used = true;
        _index.emplace(s.key, at);
        return true;
    }

    bool remove(std::string_view key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        Slot& s = _slots[it->second];
        _free.push_back(it->second);
        _index.erase(it);
        s.used = false;
        s.value = V{};
        return true;
    }

    void clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    // The index-th value in iteration order; V{} past the end.
    V at(std::size_t index) const {
        for (const Slot& s : _slots)
            if (s.used && index-- == 0) return s.value;
        return V{};
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Slot> _slots;
    std::vector<std::size_t> _free;     // freed places, latest last
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _index;
};
