// The entities of one collection (cells of a level, segments of a piece) by their grid
// coordinates, kept in step through the collection's added and removed events, so a
// look-up by coordinate is constant time and reading a puzzle is linear in its size.
// An entity's coordinates must not change while it is in the collection. When several
// share a coordinate, the first in the collection's order wins, as a scan finds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/base/Collection.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace Tessorin {

template <class T>
class CoordinateIndex {
public:
    explicit CoordinateIndex(Collection<T>& items) : _items(items) {
        _added = items.OnAdded.subscribe([this](const std::string& id) { Insert(_items.Get(id).get()); });
        _removed = items.OnRemoved.subscribe([this](const std::string& id) { Erase(_items.Get(id).get()); });
    }
    ~CoordinateIndex() {
        _added.disconnect();
        _removed.disconnect();
    }
    CoordinateIndex(const CoordinateIndex&) = delete;
    CoordinateIndex& operator=(const CoordinateIndex&) = delete;

    T* Find(engine::Vector3Int coord) const {
        // A Clear fires no event: the counts then differ, and the index is read anew.
        if (_count != static_cast<std::size_t>(_items.Count())) Rebuild();
        auto it = _map.find(coord);
        if (it == _map.end()) return nullptr;
        if (it->second.count == 1) return it->second.item;
        return Scan(coord);
    }

private:
    struct Hash {
        std::size_t operator()(engine::Vector3Int v) const {
            std::uint64_t h = static_cast<std::uint32_t>(v.x);
            h = h * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint32_t>(v.y);
            h = h * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint32_t>(v.z);
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    // The one entity at a coordinate; with several, the order decides by a scan.
    struct Entry {
        T* item = nullptr;
        std::size_t count = 0;
    };

    T* Scan(engine::Vector3Int coord) const {
        for (const auto& item : _items)
            if (item->coordinates == coord) return item.get();
        return nullptr;
    }
    void Insert(T* item) const {
        if (!item) return;
        Entry& e = _map[item->coordinates];
        if (e.count++ == 0) e.item = item;
        ++_count;
    }
    // Called while the entity is still in the collection.
    void Erase(T* item) const {
        if (!item) return;
        auto it = _map.find(item->coordinates);
        if (it == _map.end()) return;
        --_count;
        if (--it->second.count == 0) {
            _map.erase(it);
        } else if (it->second.count == 1) {
            for (const auto& other : _items)
                if (other.get() != item && other->coordinates == item->coordinates) it->second.item = other.get();
        }
    }
    void Rebuild() const {
        _map.clear();
        _count = 0;
        for (const auto& item : _items) Insert(item.get());
    }

    Collection<T>& _items;
    mutable std::unordered_map<engine::Vector3Int, Entry, Hash> _map;
    mutable std::size_t _count = 0;
    engine::Connection _added, _removed;
};

}  // namespace Tessorin
