// A record of calls that keeps only the last `Capacity` entries, oldest first, and counts
// those it dropped, so a long run's record stays bounded. Reads like a vector (size,
// index, front, back, iteration) and compares equal to a vector of the same entries.
// Storage grows to the capacity once and is then reused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace platform {

template <class T, std::size_t Capacity = 1024>
class BoundedLog {
public:
    using value_type = T;

    void push_back(T value) {
        if (_ring.size() < Capacity) {
            _ring.push_back({std::move(value)});
            return;
        }
        _ring[_head].value = std::move(value);
        _head = (_head + 1) % Capacity;
        ++_dropped;
    }
    void clear() {
        _ring.clear();
        _head = 0;
        _dropped = 0;
    }

    std::size_t size() const { return _ring.size(); }
    bool empty() const { return _ring.empty(); }
    static constexpr std::size_t capacity() { return Capacity; }
    // Entries pushed out by newer ones.
    std::uint64_t dropped() const { return _dropped; }

    const T& operator[](std::size_t i) const { return _ring[(_head + i) % _ring.size()].value; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[_ring.size() - 1]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        const_iterator() = default;
        const_iterator(const BoundedLog* log, std::size_t i) : _log(log), _i(i) {}
        reference operator*() const { return (*_log)[_i]; }
        pointer operator->() const { return &(*_log)[_i]; }
        const_iterator& operator++() {
            ++_i;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++_i;
            return old;
        }
        bool operator==(const const_iterator& o) const { return _i == o._i; }
        bool operator!=(const const_iterator& o) const { return _i != o._i; }

    private:
        const BoundedLog* _log = nullptr;
        std::size_t _i = 0;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _ring.size()}; }

    std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }
    friend bool operator==(const BoundedLog& log, const std::vector<T>& v) {
        if (log.size() != v.size()) return false;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!(log[i] == v[i])) return false;
        return true;
    }

private:
    // Wrapped so that a log of bools holds real bools, not vector<bool>'s bits.
    struct Slot {
        T value;
    };
    std::vector<Slot> _ring;
    std::size_t _head = 0;  // the oldest entry once full
    std::uint64_t _dropped = 0;
};

}  // namespace platform
