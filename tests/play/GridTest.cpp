// The target grid: position keys, neighbour links, completion events in their order,
// closest cell, bounds, the outline rules and pooled reuse of cells.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "core/base/Globals.h"
#include "play/GridMethods.h"

namespace {

using engine::Vector3;
using engine::Vector3Int;

constexpr float G = Globals::GridSize;

std::string KeyOf(Vector3 p) {
    Grid::Key key;
    return Grid::PositionToKey(p, key) ? std::string(key.view()) : std::string("refused");
}

TEST(GridKeys, PositionKeysCountTenthsOfACellRoundingHalfToEven) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct {
        Vector3 pos;
        const char* key;
    } cases[] = {
        {{0.03f, 0, -0.06f}, "1,0,-2"},
        {{-0.0001f, 0, 0}, "0,0,0"},        // rounds to -0, written 0
        {{-0.0f, -0.0f, -0.0f}, "0,0,0"},   // never "-0"
        {{0.045f, 0.015f, 0}, "1.5,0.5,0"},
        {{0.003f, -0.003f, 0}, "0.1,-0.1,0"},
        {{0.0075f, 0.0105f, -0.0075f}, "0.2,0.4,-0.2"},  // 2.5 and -2.5 tenths go to even, 3.5 up
        {{0.0015f, -0.0015f, 0}, "0,0,0"},               // half a tenth goes to zero
        {{30.72f, 0, 0}, "1024,0,0"},                    // the bound itself is on the grid
        {{30.75f, 0, 0}, "refused"},                     // beyond 1024 cells
        {{0, -31.0f, 0}, "refused"},
        {{nan, 0, 0}, "refused"},
        {{0, 0, inf}, "refused"},
        {{0, -inf, 0}, "refused"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyOf(c.pos), c.key) << c.pos.x << ", " << c.pos.y << ", " << c.pos.z;
}

TEST(GridKeys, PositionsInOneTenthShareTheirKeySoOnlyOneCellLivesThere) {
    PlayWorld w;
    int added = 0;
    w.grid->OnAdded.subscribe([&](GridCell*) { ++added; });
    GridCell* first = w.grid->AddCellAtLocalPos(Vector3(0.03f, 0, 0), false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(w.grid->AddCellAtLocalPos(Vector3(0.0301f, 0, 0), true), nullptr);
    EXPECT_EQ(w.grid->AddCellAtCoordinate({1, 0, 0}, true), nullptr);
    EXPECT_EQ(w.grid->Count(), 1);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(first->occupied());
    // The cell keeps the exact position it was given; the key only says the place is taken.
    GridCell* exact = w.grid->AddCellAtLocalPos(Vector3(0.0602f, 0, 0), false);
    ASSERT_NE(exact, nullptr);
    EXPECT_FLOAT_EQ(exact->transform().localPosition().x, 0.0602f);
    EXPECT_EQ(exact->coordinates, Vector3Int(2, 0, 0));
    EXPECT_EQ(exact->n.Get(-1, 0, 0), first);
}

TEST(GridKeys, PositionsOffTheGridAddNothingAndAnswerNoCell) {
    PlayWorld w;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int added = 0;
    w.grid->OnAdded.subscribe([&](GridCell*) { ++added; });
    EXPECT_EQ(w.grid->AddCellAtLocalPos(Vector3(nan, 0, 0), false), nullptr);
    EXPECT_EQ(w.grid->AddCellAtLocalPos(Vector3(0, 1e30f, 0), false), nullptr);
    EXPECT_EQ(w.grid->AddCellAtCoordinate({5000, 0, 0}, false), nullptr);
    EXPECT_EQ(w.grid->AddCellAtWorldPos(Vector3(0, 0, -std::numeric_limits<float>::infinity()), false), nullptr);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(w.grid->Count(), 0);
    EXPECT_FALSE(w.grid->HasCellAtPos(Vector3(nan)));
    w.grid->RemoveCellAtLocalPos(Vector3(nan));  // nothing to do, nothing thrown

    w.grid->AddCellAtCoordinate({0, 0, 0}, false);
    EXPECT_EQ(w.grid->GetClosestCell(Vector3(nan, 0, 0)), nullptr);
}

// A plus of five cells in the xy plane round (1, 1, 0), and one above its centre.
struct Plus : PlayWorld {
    GridCell* centre;
    Plus() {
        for (Vector3Int c : {Vector3Int(0, 1, 0), Vector3Int(2, 1, 0), Vector3Int(1, 0, 0), Vector3Int(1, 2, 0),
                             Vector3Int(1, 1, 1)})
            grid->AddCellAtCoordinate(c, false);
        centre = grid->AddCellAtCoordinate({1, 1, 0}, false);  // added last: it finds and links every one
    }
    GridCell* at(Vector3Int c) const { return grid->GetCellAtPos(engine::toVector3(c) * G); }
};

TEST(GridNeighbours, AnAddedCellLinksEveryFaceAndEdgeNeighbourBothWays) {
    Plus p;
    ASSERT_NE(p.centre, nullptr);
    const struct {
        Vector3Int offset;
        Vector3Int coord;
    } links[] = {{{-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {2, 1, 0}}, {{0, -1, 0}, {1, 0, 0}},
                 {{0, 1, 0}, {1, 2, 0}},  {{0, 0, 1}, {1, 1, 1}}};
    for (const auto& l : links) {
        GridCell* other = p.at(l.coord);
        EXPECT_EQ(p.centre->n.Get(l.offset.x, l.offset.y, l.offset.z), other);
        EXPECT_EQ(other->n.Get(-l.offset.x, -l.offset.y, -l.offset.z), p.centre);
    }
    // Edge neighbours link too (the arm at -x and the cell above the centre).
    EXPECT_EQ(p.at({0, 1, 0})->n.Get(1, 0, 1), p.at({1, 1, 1}));
    EXPECT_EQ(p.at({1, 1, 1})->n.Get(-1, 0, -1), p.at({0, 1, 0}));
    // Corners never: (0,1,0) and (1,2,0)... are edge neighbours; (0,1,0) and (1,2,1) would be a corner.
    p.grid->AddCellAtCoordinate({1, 2, 1}, false);
    EXPECT_FALSE(p.at({0, 1, 0})->n.Has(1, 1, 1));
    EXPECT_EQ(p.at({1, 2, 1})->coordinates, Vector3Int(1, 2, 1));
}

TEST(GridNeighbours, RemovedCellIsUnlinkedBeforeListenersHearOfIt) {
    Plus p;
    bool neighboursForgotIt = false, itStillNamesThem = false;
    p.grid->OnRemoved.subscribe([&](GridCell* removed) {
        neighboursForgotIt = !p.at({0, 1, 0})->n.Has(1, 0, 0) && !p.at({1, 1, 1})->n.Has(0, 0, -1);
        itStillNamesThem = removed->n.Get(-1, 0, 0) == p.at({0, 1, 0});
        EXPECT_FALSE(p.grid->HasCellAtCoord({1, 1, 0}));
    });
    p.centre->setOccupied(true);
    p.grid->RemoveCellAtCoordinate({1, 1, 0});
    EXPECT_TRUE(neighboursForgotIt);
    EXPECT_TRUE(itStillNamesThem);
    EXPECT_FALSE(p.centre->occupied());  // freed on its way back to the pool
    EXPECT_EQ(p.grid->Count(), 5);
    for (auto [key, cell] : p.grid->cells)
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) EXPECT_NE(cell->n.Get(x, y, z), p.centre);
}

// Records the grid's completion events, and what a later subscriber of a cell sees.
struct Road {
    std::vector<std::string> log;
    explicit Road(Grid& grid) {
        grid.OnGridComplete.subscribe([this] { log.push_back("complete"); });
        grid.OnGridIncomplete.subscribe([this] { log.push_back("incomplete"); });
    }
};

TEST(GridCompletion, CompleteFiresFromInsideTheLastOccupancyBeforeLaterHandlersAndTheCallersNextStep) {
    PlayWorld w;
    std::vector<GridCell*> row;
    for (int i = 0; i < 3; ++i) row.push_back(w.grid->AddCellAtCoordinate({i, 0, 0}, false));
    Road road(*w.grid);
    row[2]->OnOccupancyChanged.subscribe([&](bool v) { road.log.push_back(v ? "later handler: on" : "later handler: off"); });
    for (GridCell* c : row) {
        c->setOccupied(true);
        road.log.push_back("occupied " + std::to_string(c->coordinates.x));
    }
    row[2]->setOccupied(true);  // already occupied: nothing
    row[1]->setOccupied(false);
    row[1]->setOccupied(true);
    const std::vector<std::string> expected = {"occupied 0", "occupied 1", "complete", "later handler: on",
                                               "occupied 2", "incomplete", "complete"};
    EXPECT_EQ(road.log, expected);
    EXPECT_TRUE(w.grid->GridIsComplete());
}

TEST(GridCompletion, AddingAFreeCellToACompleteGridWaitsForTheNextCheck) {
    PlayWorld w;
    Road road(*w.grid);
    w.grid->AddCellAtCoordinate({0, 0, 0}, true);  // occupied at set-up: no check runs
    EXPECT_TRUE(road.log.empty());
    w.grid->CheckIfGridComplete();
    w.grid->AddCellAtCoordinate({1, 0, 0}, false);
    EXPECT_EQ(road.log, std::vector<std::string>{"complete"});
    EXPECT_TRUE(w.grid->complete());
    w.grid->CheckIfGridComplete();
    EXPECT_EQ(road.log, (std::vector<std::string>{"complete", "incomplete"}));
    // Removing the last free cell completes nothing by itself.
    w.grid->RemoveCellAtCoordinate({1, 0, 0});
    EXPECT_EQ(road.log.size(), 2u);
}

TEST(GridCompletion, ClearingACompleteGridRemovesEveryCellWithoutIncompleteAndAnEmptyGridChecksComplete) {
    PlayWorld w;
    for (int i = 0; i < 3; ++i) w.grid->AddCellAtCoordinate({i, 0, 0}, false);
    Road road(*w.grid);
    int removed = 0, cleared = 0;
    w.grid->OnRemoved.subscribe([&](GridCell*) { ++removed; });
    w.grid->OnCleared.subscribe([&] { ++cleared; });
    for (auto [key, cell] : w.grid->cells) cell->setOccupied(true);
    w.grid->Clear();
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(road.log, std::vector<std::string>{"complete"});
    EXPECT_EQ(w.grid->Count(), 0);
    // Kept as the game has it: no cells counts as complete in the check, not in the question.
    w.grid->CheckIfGridComplete();
    EXPECT_EQ(road.log, (std::vector<std::string>{"complete", "complete"}));
    EXPECT_FALSE(w.grid->GridIsComplete());
}

TEST(GridQueries, ClosestCellIsTheFirstOfEquallyNearOnesAndNullWithoutCells) {
    PlayWorld w;
    EXPECT_EQ(w.grid->GetClosestCell(Vector3(0)), nullptr);
    w.grid->transform().setPosition(Vector3(1, 2, 3));
    GridCell* right = w.grid->AddCellAtCoordinate({1, 0, 0}, false);
    GridCell* left = w.grid->AddCellAtCoordinate({-1, 0, 0}, false);
    EXPECT_EQ(w.grid->GetClosestCell(Vector3(1, 2, 3)), right);
    EXPECT_EQ(w.grid->GetClosestCell(Vector3(1 - 0.02f, 2, 3)), left);
    EXPECT_EQ(w.grid->GetClosestCell(Vector3(50, 2, 3)), right);  // no distance limit
    EXPECT_TRUE(w.grid->HasCellAtWorldPos(Vector3(1 - G, 2, 3)));
}

TEST(GridQueries, LocalBoundsSpanTheCellsPlusOneCell) {
    PlayWorld w;
    engine::Bounds b = w.grid->GetLocalBounds();
    EXPECT_EQ(b.center, Vector3(0));
    EXPECT_FLOAT_EQ(b.size().x, G);
    w.grid->AddCellAtLocalPos(Vector3(G), false);
    b = w.grid->GetLocalBounds();
    EXPECT_FLOAT_EQ(b.center.y, G);
    EXPECT_FLOAT_EQ(b.size().z, G);
    w.grid->AddCellAtCoordinate({3, 1, 1}, false);
    b = w.grid->GetLocalBounds();
    EXPECT_FLOAT_EQ(b.center.x, 2 * G);
    EXPECT_FLOAT_EQ(b.size().x, 3 * G);
}

TEST(GridMethodsSnap, RoundingToTheCellEdgeMovesTheSwitchByTheOffsetButNeverAddsIt) {
    const struct {
        float x, s, offset, expected;
    } cases[] = {
        {0.02f, G, 0.015f, 0.03f},  // 0.667 + 0.5 rounds to 1
        {0.044f, G, 0, 0.03f},      // 1.4667 rounds to 1
        {1.25f, 0.5f, 0, 1.0f},     // exactly 2.5 goes to even 2
        {1.75f, 0.5f, 0, 2.0f},     // 3.5 goes to even 4
        {-1.25f, 0.5f, 0, -1.0f},
        {1.0f, 0.5f, 0.25f, 1.0f},  // 2 + 0.5 goes to even, the offset not added back
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GridMethods::RoundToGridSize(c.x, c.s, c.offset), c.expected, 1e-6f) << c.x << " " << c.offset;
    EXPECT_NEAR(GridMethods::SnapToGrid(Vector3(0.02f, 0.044f, 0), G, Vector3(0.015f, 0, 0)).x, 0.03f, 1e-6f);
}

TEST(GridOutlineRules, ASlabShowsDotsOnlyAtItsCentreAndEdgesOnlyOnItsRim) {
    PlayWorld w;
    for (Vector3Int c : {Vector3Int(0, 0, 0), Vector3Int(1, 0, 0), Vector3Int(0, 1, 0), Vector3Int(1, 1, 0)})
        w.grid->AddCellAtCoordinate(c, false);
    GridCell* origin = w.grid->GetCellAtPos(Vector3(0));
    int dots = 0;
    for (int r = 0; r < 2; ++r)
        for (int t = 0; t < 2; ++t)
            for (int f = 0; f < 2; ++f) {
                const bool visible = origin->CornerDotVisible(r, t, f);
                dots += visible;
                if (visible) {
                    EXPECT_TRUE(r && t) << "only the slab's centre";
                }
            }
    EXPECT_EQ(dots, 2);  // the centre point on the front and back faces
    EXPECT_TRUE(origin->EdgeVisible(-1, -1, 0));   // outer corner column
    EXPECT_TRUE(origin->EdgeVisible(0, -1, 1));    // rim of the front face
    EXPECT_FALSE(origin->EdgeVisible(1, 0, 1));    // between two cells of one face
    EXPECT_FALSE(origin->EdgeVisible(1, 1, 0));    // through the centre: both faces and the diagonal
    EXPECT_FALSE(origin->EdgeVisible(1, 1, 1));    // never a corner offset
}

TEST(GridOutlineRules, AnLShowsItsConcaveEdgeAtTheCorner) {
    PlayWorld w;
    w.grid->AddCellAtCoordinate({0, 0, 0}, false);
    w.grid->AddCellAtCoordinate({1, 0, 0}, false);
    w.grid->AddCellAtCoordinate({0, 1, 0}, false);
    GridCell* corner = w.grid->GetCellAtPos(Vector3(0));
    EXPECT_TRUE(corner->EdgeVisible(1, 1, 0));
    w.grid->AddCellAtCoordinate({1, 1, 0}, false);
    EXPECT_FALSE(corner->EdgeVisible(1, 1, 0));
}

TEST(GridShapes, FreeCellsMatchAPieceInAnyOrientationAndAreTestedForConnection) {
    PlayWorld w;
    for (Vector3Int c : {Vector3Int(0, 0, 0), Vector3Int(1, 0, 0), Vector3Int(1, 1, 0), Vector3Int(3, 0, 0)})
        w.grid->AddCellAtCoordinate(c, false);
    w.grid->GetCellAtPos(Vector3(3 * G, 0, 0))->setOccupied(true);
    std::vector<Vector3Int> l = {{5, 5, 5}, {5, 5, 6}, {5, 6, 6}};  // an L standing in another plane
    EXPECT_TRUE(w.grid->PieceMatchesEmptyCells(l));
    EXPECT_TRUE(w.grid->EmptySpacesAreTouching());
    w.grid->GetCellAtPos(Vector3(3 * G, 0, 0))->setOccupied(false);
    std::vector<Vector3Int> again = {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}};
    EXPECT_FALSE(w.grid->PieceMatchesEmptyCells(again));  // a fourth cell is free
    EXPECT_TRUE(w.grid->EmptySpacesAreTouching());         // every cell free counts as touching
    w.grid->GetCellAtPos(Vector3(G, G, 0))->setOccupied(true);
    EXPECT_FALSE(w.grid->EmptySpacesAreTouching());  // the cell at x = 3 stands apart
}

TEST(GridPooling, ClearedCellsComeBackFreeWithFreshLinksAndNoNewObjects) {
    PlayWorld w;
    for (int i = 0; i < 6; ++i) w.grid->AddCellAtCoordinate({i, 0, 0}, true);
    const int created = w.pools->Cells->__instancesCreated;
    w.grid->Clear();
    EXPECT_EQ(w.pools->Cells->unusedCount(), static_cast<std::size_t>(created));
    int events = 0;
    for (int i = 0; i < 6; ++i) {
        GridCell* c = w.grid->AddCellAtCoordinate({0, i, 0}, false);
        ASSERT_NE(c, nullptr);
        c->OnOccupancyChanged.subscribe([&](bool) { ++events; });
        EXPECT_FALSE(c->occupied());
        EXPECT_FALSE(c->n.Has(1, 0, 0));
        EXPECT_FALSE(c->n.Has(-1, 0, 0));
        EXPECT_EQ(c->transform().parent(), w.grid->gridCellsParent.get());
        EXPECT_TRUE(c->object().activeInHierarchy());
    }
    EXPECT_EQ(w.pools->Cells->__instancesCreated, created);
    EXPECT_EQ(events, 0);
}

}  // namespace
