// The 3 x 3 x 3 neighbourhood of a cell or segment: one non-owning slot per offset from
// -1 to 1 on each axis (right = +x, top = +y, front = +z). Has/Get/Put/Clear are constant
// time and allocate nothing; the mesh builders ask Has dozens of times per face.
#pragma once

#include <array>
#include <cassert>
#include <string>
#include <vector>

template <class T>
class Neighbors {
public:
    void Put(T* cell, int right, int top, int front) { slot(right, top, front) = cell; }
    T* Get(int right, int top, int front) const { return slot(right, top, front); }
    void Clear(int right, int top, int front) { slot(right, top, front) = nullptr; }
    bool Has(int right, int top, int front) const { return slot(right, top, front) != nullptr; }

    // Whether an outline belongs on this edge (two non-zero components): an outer edge
    // (neither face neighbour) or an inner edge (both face neighbours, no edge neighbour).
    bool EdgeOnCorner(int x, int y, int z) const {
        int nonZero = (x != 0) + (y != 0) + (z != 0);
        if (nonZero != 2) return false;
        bool a, b;
        if (x == 0) {
            a = Has(0, y, 0);
            b = Has(0, 0, z);
        } else if (y == 0) {
            a = Has(x, 0, 0);
            b = Has(0, 0, z);
        } else {
            a = Has(x, 0, 0);
            b = Has(0, y, 0);
        }
        if (!a && !b) return true;
        if (a && b) return !Has(x, y, z);
        return false;
    }

    // Every filled slot, right outermost, then top, then front innermost.
    std::vector<T*> GetAllNeighbors() const {
        std::vector<T*> out;
        for (int r = -1; r <= 1; ++r)
            for (int t = -1; t <= 1; ++t)
                for (int f = -1; f <= 1; ++f)
                    if (T* n = Get(r, t, f)) out.push_back(n);
        return out;
    }

    // The filled face slots: left, right, bottom, top, back, front.
    std::vector<T*> GetTouchingNeighbors() const {
        std::vector<T*> out;
        static constexpr int faces[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
        for (const auto& f : faces)
            if (T* n = Get(f[0], f[1], f[2])) out.push_back(n);
        return out;
    }

    // How many of the seven slots of that octant are filled.
    int NeighborsInCorner(int r, int u, int f) const {
        return Has(r, 0, 0) + Has(0, u, 0) + Has(0, 0, f) + Has(r, u, 0) + Has(0, u, f) + Has(r, 0, f) + Has(r, u, f);
    }

    std::string ToString() const {
        auto b = [](bool v) { return std::string(v ? "True" : "False"); };
        return "left " + b(Has(-1, 0, 0)) + ", right " + b(Has(1, 0, 0)) + ", top " + b(Has(0, 1, 0)) + ", bottom " +
               b(Has(0, -1, 0)) + ", front " + b(Has(0, 0, 1)) + ", back " + b(Has(0, 0, -1)) + ", righttop " +
               b(Has(1, 1, 0));
    }

private:
    static int index(int right, int top, int front) {
        assert(right >= -1 && right <= 1 && top >= -1 && top <= 1 && front >= -1 && front <= 1);
        return (right + 1) * 9 + (top + 1) * 3 + (front + 1);
    }
    T*& slot(int r, int t, int f) { return _slots[static_cast<std::size_t>(index(r, t, f))]; }
    T* slot(int r, int t, int f) const { return _slots[static_cast<std::size_t>(index(r, t, f))]; }

    std::array<T*, 27> _slots{};
};
