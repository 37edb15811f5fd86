// A bounded first-in first-out queue for smoothing noisy per-frame samples: once full,
// each Enqueue drops the oldest sample. Storage is one ring buffer allocated by the
// constructor, so feeding it every frame allocates nothing.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

template <class T>
class DropOutQueue {
public:
    // A capacity below 1 would leave nothing to drop from; such a queue keeps one sample.
    explicit DropOutQueue(int max) : _max(max < 1 ? 1 : max), _ring(static_cast<std::size_t>(_max)) {}

    void Enqueue(const T& value) {
        if (_count >= _ring.size()) {
            _head = (_head + 1) % _ring.size();
            --_count;
        }
        _ring[(_head + _count) % _ring.size()] = value;
        ++_count;
    }

    // Takes the oldest sample; false when empty.
    bool TryDequeue(T& out) {
        if (_count == 0) return false;
        out = _ring[_head];
        _head = (_head + 1) % _ring.size();
        --_count;
        return true;
    }

    void Clear() {
        _head = 0;
        _count = 0;
    }

    int Count() const { return static_cast<int>(_count); }
    int Max() const { return _max; }

    // Oldest first; index 0 is the oldest sample.
    const T& operator[](std::size_t i) const { return _ring[(_head + i) % _ring.size()]; }

    std::vector<T> ToArray() const {
        std::vector<T> out;
        out.reserve(_count);
        for (std::size_t i = 0; i < _count; ++i) out.push_back((*this)[i]);
        return out;
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator(const DropOutQueue* q, std::size_t i) : _q(q), _i(i) {}
        const T& operator*() const { return (*_q)[_i]; }
        const_iterator& operator++() {
            ++_i;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return _i != o._i; }
        bool operator==(const const_iterator& o) const { return _i == o._i; }

    private:
        const DropOutQueue* _q;
        std::size_t _i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _count}; }

private:
    int _max;
    std::vector<T> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
};
