/*
 * Counts the ways a set of pieces fills a target shape, and the search effort that takes, as an
 * exact cover problem. The measure groups pieces that are alike into forms, lists each placement
 * of a form that fits inside the target as a row, then searches the rows by backtracking. Rows
 * must all be added before the search starts. The links and the per-form counts are changed in
 * place during the search and put back on the way out, and the results gather in one measure that
 * the recursion shares.
 */
#include "devtools/puzzlegen/DifficultyMeasure.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// Dancing links over the target's cells (the columns to cover) and one column per piece
// form. A form's column is covered only when its last piece is placed, so placing one of
// several identical pieces leaves the others' placements open and the search never
// tries them in another order.
class Links {
public:
    // Column 0 is the root, cells follow from 1, then forms. With 8 cells and 3 forms there are 12
    // columns, and form 2 is column 11.
    Links(int cellCount, int formCount) : _cells(cellCount) {
        const int columns = 1 + cellCount + formCount;
        for (int c = 0; c < columns; ++c) add(c, c, c, c, c);
        // Only the cells are in the header row: forms are never chosen.
        for (int c = 0; c <= cellCount; ++c) {
            // The form columns keep the links to themselves set above, so covering one changes
            // nothing in the header row and only takes out its rows.
            _left[c] = c == 0 ? cellCount : c - 1;
            _right[c] = c == cellCount ? 0 : c + 1;
        }
        _size.assign(columns, 0);
    }

    void addRow(const std::vector<int>& cells, int form) {
        const int first = static_cast<int>(_left.size());
        auto append = [&](int column) {
            const int n = static_cast<int>(_left.size());
            // The new node goes in at the bottom of its column. Its right link points to the row's
            // first node until another node follows.
            add(n, n - 1, first, _up[column], column);
            if (n > first) _right[n - 1] = n;
            _down[_up[column]] = n;
            _up[column] = n;
            _column[n] = column;
            ++_size[column];
        };
        for (int c : cells) append(1 + c);
        append(1 + _cells + form);
        _left[first] = static_cast<int>(_left.size()) - 1;
        _right[_left[first]] = first;
        for (int n = first; n < static_cast<int>(_left.size()); ++n) _form[n] = form;
    }

    void search(std::vector<int>& left, std::uint64_t budget, PuzzleMeasure& m) {
        _remaining = &left;
        _budget = budget;
        _m = &m;
        run();
    }

private:
    int _cells;
    std::vector<int> _left, _right, _up, _down, _column, _form, _size;
    std::vector<int>* _remaining = nullptr;
    std::uint64_t _budget = 0;
    PuzzleMeasure* _m = nullptr;
    bool _stop = false;

    void add(int n, int l, int r, int u, int d) {
        // A column head is its own column; row nodes get theirs from addRow.
        _left.push_back(l);
        _right.push_back(r);
        _up.push_back(u);
        _down.push_back(d);
        _column.push_back(n);
        _form.push_back(-1);
    }

    bool isCell(int column) const { return column <= _cells; }

    void cover(int c) {
        _right[_left[c]] = _right[c];
        _left[_right[c]] = _left[c];
        // The covered column's own nodes stay linked, which lets uncover walk the same rows again.
        for (int i = _down[c]; i != c; i = _down[i])
            for (int j = _right[i]; j != i; j = _right[j]) {
                _up[_down[j]] = _up[j];
                _down[_up[j]] = _down[j];
                --_size[_column[j]];
            }
    }

    void uncover(int c) {
        // Runs exactly opposite to cover, since each node can only be relinked while its
        // neighbours are as they were when it was taken out.
        for (int i = _up[c]; i != c; i = _up[i])
            for (int j = _left[i]; j != i; j = _left[j]) {
                ++_size[_column[j]];
                _up[_down[j]] = j;
                _down[_up[j]] = j;
            }
        _right[_left[c]] = c;
        _left[_right[c]] = c;
    }

    void run() {
        // Dead ends and solutions count as nodes too. Reaching the budget marks the result
        // incomplete, whereas stopping at the solution cap does not.
        if (++_m->nodes >= _budget) {
            _m->complete = false;
            _stop = true;
            return;
        }
        // Testing the cells is enough: the volumes are equal, so a full target has used every
        // piece.
        if (_right[0] == 0) {
            if (++_m->solutions >= DifficultyMeasure::kSolutionCap) _stop = true;
            return;
        }
        // The first cell with the fewest placements; a cell with none ends the look.
        int chosen = _right[0];
        for (int c = _right[chosen]; c != 0 && _size[chosen] > 0; c = _right[c])
            if (_size[c] < _size[chosen]) chosen = c;
        if (_size[chosen] == 0) return;
        cover(chosen);
        for (int r = _down[chosen]; r != chosen && !_stop; r = _down[r]) {
            int& left = (*_remaining)[_form[r]];
            --left;
            // With two pieces of a form left, the first placement leaves the form open; the second
            // brings the count to 0 and removes its remaining rows.
            for (int j = _right[r]; j != r; j = _right[j])
                if (isCell(_column[j]) || left == 0) cover(_column[j]);
            run();
            // The count is restored only after this loop, so the same test picks the same columns,
            // in reverse order.
            for (int j = _left[r]; j != r; j = _left[j])
                if (isCell(_column[j]) || left == 0) uncover(_column[j]);
            ++left;
        }
        uncover(chosen);
    }
};

}  // namespace

// Each doubling of the nodes adds 1: 1024 nodes give 10, a single node gives 0.
double PuzzleMeasure::difficulty() const { return nodes == 0 ? 0.0 : std::log2(static_cast<double>(nodes)); }

PuzzleMeasure DifficultyMeasure::measure(const VoxelList& target, const std::vector<VoxelList>& pieces,
                                         std::uint64_t nodeBudget) {
    PuzzleMeasure m;
    VoxelList cells = target;
    normaliseOrder(cells);
    std::map<Voxel, int> index;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) index[cells[i]] = i;

    // Pieces of one form share their placements and a count of how many are left.
    std::vector<VoxelList> forms;
    std::vector<int> formOf, left;
    for (const VoxelList& p : pieces) {
        const VoxelList form = canonicalForm(p);
        std::size_t f = 0;
        while (f < forms.size() && forms[f] != form) ++f;
        if (f == forms.size()) {
            forms.push_back(form);
            left.push_back(0);
        }
        ++left[f];
        formOf.push_back(static_cast<int>(f));
    }

    Links links(static_cast<int>(cells.size()), static_cast<int>(forms.size()));
    std::vector<int> rowsOfForm(forms.size(), 0);
    for (std::size_t f = 0; f < forms.size(); ++f) {
        // The set drops rotations that look the same, which would otherwise add duplicate rows and
        // inflate the solutions.
        std::set<VoxelList> orientations;
        for (const auto& rotation : cubeRotations()) {
            VoxelList r;
            for (const Voxel& v : forms[f]) r.push_back(rotate(rotation, v));
            moveToOrigin(r);
            normaliseOrder(r);
            orientations.insert(r);
        }
        for (const VoxelList& o : orientations)
            for (const Voxel& anchor : cells) {
                // The orientation's smallest cube on the anchor cell.
                const Voxel shift = anchor - o.front();
                std::vector<int> placed;
                for (const Voxel& v : o) {
                    auto it = index.find(v + shift);
                    if (it == index.end()) break;
                    placed.push_back(it->second);
                }
                if (placed.size() != o.size()) continue;
                links.addRow(placed, static_cast<int>(f));
                ++rowsOfForm[f];
            }
    }
    // One entry per piece in input order, so identical pieces repeat their form's count.
    for (int f : formOf) m.placements.push_back(rowsOfForm[f]);

    std::size_t total = 0;
    for (const auto& p : pieces) total += p.size();
    m.complete = true;
    // Unequal volumes can never fill the target exactly, so this counts as a finished search of
    // one node, with difficulty 0.
    if (total != cells.size() || cells.empty()) {
        m.nodes = 1;
        return m;
    }
    links.search(left, nodeBudget, m);
    return m;
}
