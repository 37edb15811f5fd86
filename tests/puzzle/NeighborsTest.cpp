/*
 * Checks how cells find each other and how shapes are compared. Adding a cell to a level links it
 * both ways with the cells at most one step away on each axis, and the tests read those links
 * through the cell's n. Separate tests cover lookup by coordinate, the 3x3x3 table built from a
 * plain coordinate list, and matching of shapes under turns and shifts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "core/puzzle/CoordinateNeighbors.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Vector3IntExtentionMethods.h"

using engine::Vector3Int;
using Tessorin::Cell;
using Tessorin::Level;
using V = Vector3IntExtentionMethods;

namespace {

// The coordinates are set before the cell is handed to AddCell, which makes the links and the
// lookup entry from them.
std::shared_ptr<Cell> cellAt(Vector3Int c) {
    auto cell = std::make_shared<Cell>();
    cell->coordinates = c;
    return cell;
}

TEST(Neighbors, LinksOfASmallShapeAreSymmetricAndOrderIndependent) {
    // An L of three cells plus one diagonal cell, added in two different orders.
    std::vector<Vector3Int> coords{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    for (bool reversed : {false, true}) {
        Level level;
        std::vector<Vector3Int> order = coords;
        if (reversed) std::reverse(order.begin(), order.end());
        for (auto c : order) level.AddCell(cellAt(c));
        for (const auto& a : level.cells)
            for (const auto& b : level.cells) {
                Vector3Int off = b->coordinates - a->coordinates;
                // Diagonals count as near: (1, 0, 0) and (0, 1, 1) differ by (-1, 1, 1) and are
                // linked. The cell itself is excluded, and Get is only asked with offsets from -1
                // to 1. As the loops visit each pair both ways round, the links must be symmetric.
                bool near = a != b && glm::all(glm::lessThanEqual(glm::abs(off), Vector3Int(1)));
                Cell* got = near ? a->n.Get(off.x, off.y, off.z) : nullptr;
                EXPECT_EQ(got, near ? b.get() : nullptr);
            }
        Cell* origin = nullptr;
        ASSERT_TRUE(level.TryGetCellAtCoord({0, 0, 0}, origin));
        EXPECT_TRUE(origin->n.Has(1, 0, 0));
        EXPECT_FALSE(origin->n.Has(-1, 0, 0));
        EXPECT_TRUE(origin->n.Has(1, 1, 0));  // edge
        EXPECT_TRUE(origin->n.Has(0, 1, 1));  // edge
        // All three other cells are within one step of the origin, but only (1, 0, 0) shares a
        // face with it; the other two meet it at an edge.
        EXPECT_EQ(origin->n.GetAllNeighbors().size(), 3u);
        EXPECT_EQ(origin->n.GetTouchingNeighbors().size(), 1u);
    }
}

// The list order comes from the direction, not from the order of adding: (0, 0, 1) goes in first
// here and still comes out last. The centre is added last, so that one AddCell makes all six
// links.
TEST(Neighbors, TouchingNeighboursComeLeftRightBottomTopBackFront) {
    Level level;
    // Linked in a shuffled order around the centre.
    for (Vector3Int c : {Vector3Int{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 0}})
        level.AddCell(cellAt(c));
    Cell* centre = nullptr;
    ASSERT_TRUE(level.TryGetCellAtCoord({0, 0, 0}, centre));
    std::vector<Vector3Int> got;
    for (Cell* c : centre->n.GetTouchingNeighbors()) got.push_back(c->coordinates);
    EXPECT_EQ(got, (std::vector<Vector3Int>{{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}}));
}

TEST(Neighbors, EdgeOnCornerAndCornerCounts) {
    Cell a, right, top, edge;
    struct Case {
        bool r, t, e, expected;
    };
    // For the edge towards (1, 1, 0) these cases give true when the diagonal cell is absent and
    // the two face neighbours are both present or both absent. With just one of them, or with the
    // diagonal filled, the answer is false.
    for (Case k : {Case{false, false, false, true}, Case{true, true, false, true}, Case{true, true, true, false},
                   Case{true, false, false, false}, Case{false, true, true, false}}) {
        // Used here without a level: it holds plain pointers to the cells above, which outlive it.
        Neighbors<Cell> n;
        if (k.r) n.Put(&right, 1, 0, 0);
        if (k.t) n.Put(&top, 0, 1, 0);
        if (k.e) n.Put(&edge, 1, 1, 0);
        EXPECT_EQ(n.EdgeOnCorner(1, 1, 0), k.expected) << k.r << k.t << k.e;
    }
    Neighbors<Cell> full;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (x || y || z) full.Put(&a, x, y, z);
    // The corner takes in the offsets 0 and 1 on each axis, 2 * 2 * 2 = 8 slots, less the centre:
    // 7.
    EXPECT_EQ(full.NeighborsInCorner(1, 1, 1), 7);
    EXPECT_EQ(Neighbors<Cell>().NeighborsInCorner(1, 1, 1), 0);
    EXPECT_FALSE(full.EdgeOnCorner(1, 1, 1));
    full.Clear(1, 0, 0);
    EXPECT_FALSE(full.Has(1, 0, 0));
}

TEST(Neighbors, DuplicateCoordinatesKeepBothAndFindTheFirst) {
    Level level;
    auto first = cellAt({0, 0, 0}), second = cellAt({0, 0, 0}), right = cellAt({1, 0, 0});
    // This cell goes in before the two that share a place, so each of them links to it on arrival.
    // The second overwrites the slot at (-1, 0, 0) that the first had filled.
    level.AddCell(right);
    level.AddCell(first);
    level.AddCell(second);
    EXPECT_EQ(level.cells.Count(), 3);
    Cell* found = nullptr;
    ASSERT_TRUE(level.TryGetCellAtCoord({0, 0, 0}, found));
    EXPECT_EQ(found, first.get());
    EXPECT_EQ(right->n.Get(-1, 0, 0), second.get());  // the later link wins
    EXPECT_EQ(first->n.Get(1, 0, 0), right.get());     // the first keeps its own
}

// The coordinate index answers what a scan in collection order answers, also after a
// removal frees a slot that a later cell takes, after a copy and after a clear.
TEST(Neighbors, LookupByCoordinateMatchesTheCollectionOrder) {
    Level level;
    auto a = cellAt({0, 0, 0}), b = cellAt({5, 0, 0}), c = cellAt({0, 0, 0}), d = cellAt({0, 0, 0});
    for (auto& cell : {a, b, c}) level.AddCell(cell);
    Cell* found = nullptr;
    ASSERT_TRUE(level.TryGetCellAtCoord({0, 0, 0}, found));
    EXPECT_EQ(found, a.get());
    // Frees the middle slot of a, b, c; adding d then makes the order a, d, c. From here on d must
    // be found before c although it was added later, so an index that kept the order of adding
    // would fail.
    level.cells.Remove(b->id);
    level.AddCell(d);  // takes b's place, before c in the order
    ASSERT_TRUE(level.TryGetCellAtCoord({0, 0, 0}, found));
    EXPECT_EQ(found, a.get());
    level.cells.Remove(a->id);
    ASSERT_TRUE(level.TryGetCellAtCoord({0, 0, 0}, found));
    EXPECT_EQ(found, d.get());
    level.cells.Remove(d->id);
    ASSERT_TRUE(level.TryGetCellAtCoord({0, 0, 0}, found));
    EXPECT_EQ(found, c.get());
    EXPECT_FALSE(level.TryGetCellAtCoord({5, 0, 0}, found));
    // A failed lookup resets the pointer, so the cell found before does not linger in it.
    EXPECT_EQ(found, nullptr);

    auto copy = level.Duplicate();
    ASSERT_TRUE(copy->TryGetCellAtCoord({0, 0, 0}, found));
    // The copy answers with the very same cell object, so Duplicate shares the cells instead of
    // cloning them.
    EXPECT_EQ(found, c.get());
    level.cells.Clear();
    EXPECT_FALSE(level.TryGetCellAtCoord({0, 0, 0}, found));
    // A cell that was removed earlier can be added again after the clear, and the index finds it.
    level.AddCell(b);
    EXPECT_TRUE(level.TryGetCellAtCoord({5, 0, 0}, found));
}

// Cells at the ends of the int range link without overflowing (the sanitizer build watches).
TEST(Neighbors, CellsAtTheEndsOfTheIntRangeLinkWithoutOverflow) {
    // One step beyond either value would overflow a signed int, which is undefined behaviour in
    // C++. Neighbour positions outside the range must therefore be left out before they are
    // computed.
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    Level level;
    auto high = cellAt({top, 0, 0}), below = cellAt({top - 1, 0, 0}), low = cellAt({0, bottom, 0});
    for (auto& cell : {high, below, low}) level.AddCell(cell);
    EXPECT_EQ(high->n.Get(-1, 0, 0), below.get());
    EXPECT_EQ(high->n.GetAllNeighbors().size(), 1u);
    EXPECT_TRUE(low->n.GetAllNeighbors().empty());
    // Offset answers with no value when the step leaves the int range, and with the plain sum
    // otherwise.
    EXPECT_EQ(V::Offset({top, 0, 0}, 1, 0, 0), std::nullopt);
    EXPECT_EQ(V::Offset({0, 0, bottom}, 0, 0, -1), std::nullopt);
    EXPECT_EQ(V::Offset({1, 2, 3}, -1, 1, 0), Vector3Int(0, 3, 3));
}

TEST(CoordinateNeighbors, SlotsFollowTheListCentreIncluded) {
    const std::vector<Vector3Int> coords{{5, 5, 5}, {6, 5, 5}, {4, 6, 4}, {5, 5, 7}};
    struct Case {
        Vector3Int center;
        std::vector<Vector3Int> filled;  // offsets expected true; every other slot false
    };
    // In the first case (4, 6, 4) lies at (-1, 1, -1) from the centre. Seen from (6, 5, 5) the
    // same cell is two steps away and drops out. The centre's own slot is true only when the
    // centre is in the list.
    for (const Case& k : {
             Case{{5, 5, 5}, {{0, 0, 0}, {1, 0, 0}, {-1, 1, -1}}},  // (5, 5, 7) is two away
             Case{{6, 5, 5}, {{-1, 0, 0}, {0, 0, 0}}},
             Case{{0, 0, 0}, {}},                                     // not in the list at all
         }) {
        CoordinateNeighbors::Slots n;
        for (auto& plane : n)
            for (auto& row : plane) row.fill(true);  // every slot is written, not just the found ones
        CoordinateNeighbors::Parse(n, k.center, coords);
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    bool expected = std::count(k.filled.begin(), k.filled.end(), Vector3Int(x, y, z)) > 0;
                    EXPECT_EQ(CoordinateNeighbors::HasNeighbor(n, x, y, z), expected)
                        << k.center.x << " offset " << x << " " << y << " " << z;
                    // The table is indexed by offset plus one, so (-1, 1, -1) is n[0][2][0];
                    // HasNeighbor must agree with the direct access.
                    EXPECT_EQ(n[x + 1][y + 1][z + 1], expected);
                }
    }
}

// A chiral pentacube without any symmetry, so its 24 turns are all different.
const V::Coords kChiral{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 1, 1}};

TEST(EqualPattern, AllTwentyFourTurnsOfAChiralPieceMatch) {
    for (const Vector3Int& e : V::Rotations()) {
        V::Coords turned = kChiral;
        V::Rotate(turned, engine::Vector3(e));
        // The shift makes sure that the match depends on shape alone and not on position.
        V::TranslateValues(turned, {5, -3, 2});
        // A fresh copy for each turn keeps anything EqualPattern does to its arguments away from
        // the next round.
        V::Coords hole = kChiral;
        EXPECT_TRUE(V::EqualPattern(hole, turned)) << e.x << " " << e.y << " " << e.z;
    }
    // The 24 table entries really are 24 different orientations.
    std::vector<V::Coords> seen;
    for (const Vector3Int& e : V::Rotations()) {
        V::Coords t = kChiral;
        V::Rotate(t, engine::Vector3(e));
        V::TranslateToMinZero(t);
        // Turning changes which cell comes first, so the list is sorted after its lowest corner is
        // moved to the origin. Equal orientations then give equal lists, and a repeated table
        // entry would be counted as 1.
        std::sort(t.begin(), t.end(), [](auto a, auto b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        EXPECT_EQ(std::count(seen.begin(), seen.end(), t), 0);
        seen.push_back(t);
    }
}

TEST(EqualPattern, MirrorAndOtherShapesDoNotMatch) {
    V::Coords mirror = kChiral;
    // Negating one axis mirrors the shape, and for a chiral shape no turn can undo that.
    for (auto& c : mirror) c.x = -c.x;
    V::Coords hole = kChiral;
    EXPECT_FALSE(V::EqualPattern(hole, mirror));

    V::Coords ell{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, straight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    V::Coords turnedEll = ell;
    // The quarter turn about z takes the cells to (0, 0, 0), (0, 1, 0) and (-1, 1, 0); the shift
    // then moves them to (5, -3, 2), (5, -2, 2) and (4, -2, 2).
    V::Rotate(turnedEll, {0, 0, 90});
    V::TranslateValues(turnedEll, {5, -3, 2});
    EXPECT_TRUE(V::EqualPattern(ell, turnedEll));
    EXPECT_FALSE(V::EqualPattern(ell, straight));
    V::Coords two{{0, 0, 0}, {1, 0, 0}};
    // Two cells fit inside three, but the counts differ, so this is no match.
    EXPECT_FALSE(V::EqualPattern(two, straight));
    EXPECT_TRUE(V::EqualValues({}, {}));
}

// Angles are degrees about x, y and z. A positive quarter turn takes x to y about z, y to z about
// x, and z to x about y.
TEST(Vector3IntExtentionMethods, RotationConventionAndRounding) {
    V::Coords c{{1, 0, 0}};
    V::Rotate(c, {0, 0, 90});
    EXPECT_EQ(c[0], Vector3Int(0, 1, 0));
    c = {{0, 1, 0}};
    V::Rotate(c, {90, 0, 0});
    EXPECT_EQ(c[0], Vector3Int(0, 0, 1));
    c = {{0, 0, 1}};
    V::Rotate(c, {0, 90, 0});
    EXPECT_EQ(c[0], Vector3Int(1, 0, 0));
    // Halves go to the even neighbour: 0.5 to 0, but 1.5 to 2.
    EXPECT_EQ(V::ToVector3Int({0.5f, 1.5f, -0.5f}), Vector3Int(0, 2, 0));
    // An empty list gives 9999 on each axis, which must not be taken for a real coordinate.
    EXPECT_EQ(V::GetMin({}), Vector3Int(9999));
    EXPECT_EQ(V::ToListString({{1, 0, -2}}), "(1, 0, -2)\n");
}

}  // namespace
