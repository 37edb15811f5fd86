// Pieces in play: the release rule (near enough, free cells, no overlap with an
// overhanging piece), snapping onto the grid's axes and cells, pickup, the order of the
// completion road, pooled segments, and a packaged puzzle solved through releases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/SessionStats.h"
#include "core/base/Globals.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "play/PieceCollection.h"
#include "puzzle/StageSetParser.h"

namespace {

using engine::Vector3;
using engine::Vector3Int;
// Edge length of one cell. Integer coordinates times G give positions local to a grid or a piece,
// and the release cases below take it as 0.03.
constexpr float G = Globals::GridSize;

// Keeps event names in the order they arrive. Both overloads store just the name, so the Json
// payload is dropped and the expectations compare names, order and count.
struct Recorder : IAnalyticsTracker {
    std::vector<std::string> events;
    void TrackEvent(std::string_view name) override { events.emplace_back(name); }
    void TrackEvent(std::string_view name, const engine::Json&) override { events.emplace_back(name); }
};

// Adds a piece collection to the bare play world, plus shorthands for building a loose piece and
// letting go of it at a chosen pose. The base class has built world, pools and grid before these
// members initialise, which is why state can already ask the world for its service. Tests tell a
// placed piece from a refused one by its parent: the grid's piecesParent or loose.
struct Pieces : PlayWorld {
    State& state = world.services().get<State>();  // State::instance()
    PieceCollection* collection;
    engine::Transform* loose;
    // Shares ownership of the models, because CreatePiece gets a plain reference to one whose
    // local pointer is gone once piece() returns.
    std::vector<std::shared_ptr<Tessorin::Piece>> models;
    std::shared_ptr<Recorder> tracker = std::make_shared<Recorder>();

    Pieces() {
        loose = &world.createObject("PiecesInSpace").transform();
        collection = &world.createObject("PieceCollection").addComponent<PieceCollection>();
        // The grid and both parents are assigned by hand before Setup, as no scene file wires them
        // here.
        collection->_grid = grid;
        collection->_worldPiecesParent = loose;
        collection->_gridPiecesParent = grid->piecesParent;
        collection->Setup(&state);
        Analytics::Subscribe(tracker);
    }

    // A loose piece of cubes at the given coordinates (one cell apart).
    PieceView* piece(std::vector<Vector3Int> coords) {
        auto p = std::make_shared<Tessorin::Piece>();
        p->localRot = engine::kIdentity;
        p->color = {1, 0, 0, 1};
        models.push_back(p);
        PieceView* view = collection->CreatePiece(*p, false, true);
        // A segment's local position is its coordinate times G, so a first coordinate of {0,0,0}
        // puts that cube on the piece's own origin. releaseAt relies on this to aim the cube by
        // moving the piece.
        for (Vector3Int c : coords) view->AddSegment(engine::toVector3(c) * G, c, false);
        return view;
    }
    // Let go with the first segment at world point p (the piece otherwise unturned).
    void releaseAt(PieceView* view, Vector3 p, engine::Quaternion rot = engine::kIdentity) {
        // The pose has to be set first, since HandleRelease judges the piece where it stands. No
        // pickup comes before it, so the piece is released straight from its present state.
        view->transform().setPositionAndRotation(p, rot);
        view->HandleRelease(Tessorin::InteractionData{});
    }
    // World position of a cell, following wherever the grid was moved or turned. GetCellAtPos, by
    // contrast, is given grid-local positions throughout these tests.
    Vector3 cell(Vector3Int c) const { return grid->transform().transformPoint(engine::toVector3(c) * G); }
};

TEST(PieceRelease, TheAnchorMustBeStrictlyCloserThanOneCellEdge) {
    // The limit itself is refused: 0.0299 from the cell centre still snaps, while exactly 0.03
    // does not.
    const struct {
        float offset;
        bool placed;
    } cases[] = {{0.0f, true}, {0.0299f, true}, {0.03f, false}, {0.05f, false}};
    for (const auto& c : cases) {
        // A new world for each case, so a piece placed by an earlier case cannot be occupying the
        // cell.
        Pieces w;  // the grid at the origin, so the distances are exact
        w.grid->AddCellAtCoordinate({0, 0, 0}, false);
        PieceView* view = w.piece({{0, 0, 0}});
        const Vector3 letGo = w.cell({0, 0, 0}) + Vector3(0, c.offset, 0);
        w.releaseAt(view, letGo);
        EXPECT_EQ(view->onGrid(), c.placed) << c.offset;
        if (c.placed) {
            // Even the piece let go 0.0299 away must end on the cell centre, so this checks the
            // snap as well as the acceptance.
            EXPECT_LT(engine::distance(view->transform().position(), w.cell({0, 0, 0})), 1e-5f);
            EXPECT_EQ(view->transform().parent(), w.grid->piecesParent.get());
            EXPECT_FLOAT_EQ(view->colliderSize(), 1.0f);
            EXPECT_TRUE(view->rigidBody->isKinematic());
        } else {
            EXPECT_LT(engine::distance(view->transform().position(), letGo), 1e-6f);  // stays where let go
            EXPECT_EQ(view->transform().parent(), w.loose);
            // The collider size follows the piece's state: 1.2 when loose, 1.0 when placed, and
            // 0.6 once picked up, as the pickup test checks.
            EXPECT_FLOAT_EQ(view->colliderSize(), 1.2f);
            EXPECT_FALSE(w.grid->GetCellAtPos(Vector3(0))->occupied());
        }
    }
}

TEST(PieceRelease, ATurnedPieceSnapsOntoTheGridAxesWithEverySegmentOnACell) {
    Pieces w;
    // With the grid turned by 90, a piece aligned to the world's unturned axes would miss the
    // cells, so the snap has to work in the grid's frame. The release yaw of 115 is 25 from the
    // grid's 90 but 65 from the next quarter turn, so 90 wins.
    w.grid->transform().setPositionAndRotation({0, 1, 0}, engine::euler(0, 90, 0));
    for (int i = 0; i < 3; ++i) w.grid->AddCellAtCoordinate({i, 0, 0}, false);
    w.grid->AddCellAtCoordinate({0, 1, 0}, false);
    PieceView* view = w.piece({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Let go a little off and turned 25 degrees about the grid's up and 10 about its forward.
    w.releaseAt(view, w.cell({0, 0, 0}) + Vector3(0.004f, -0.003f, 0.002f), engine::euler(10, 90 + 25, 0));
    ASSERT_TRUE(view->onGrid());
    // Checking each segment, not just the anchor, catches a wrong quarter turn: about the grid's
    // up it would leave the anchor in place but swing cube {1,0,0} off the cells.
    for (auto [key, s] : view->segments) {
        EXPECT_TRUE(s->onGridCell);
        EXPECT_LT(s->distanceToClosestGridCell, 1e-4f);
    }
    for (Vector3Int c : {Vector3Int(0, 0, 0), Vector3Int(1, 0, 0), Vector3Int(0, 1, 0)})
        EXPECT_TRUE(w.grid->GetCellAtPos(engine::toVector3(c) * G)->occupied());
    // The third cell in the row lies beyond the piece and must stay free.
    EXPECT_FALSE(w.grid->GetCellAtPos(Vector3(2 * G, 0, 0))->occupied());
}

TEST(PieceRelease, ALandingOnAnOccupiedCellIsRefusedAndThePieceGoesBackToWhereItWasLetGo) {
    Pieces w;
    for (int i = 0; i < 2; ++i) w.grid->AddCellAtCoordinate({i, 0, 0}, false);
    PieceView* first = w.piece({{0, 0, 0}});
    w.releaseAt(first, w.cell({0, 0, 0}));
    ASSERT_TRUE(first->onGrid());
    PieceView* second = w.piece({{0, 0, 0}, {1, 0, 0}});
    // About 4.5 mm from the cell centre, well under 0.03, so distance cannot be the reason for the
    // refusal; the occupied cell is.
    const Vector3 letGo = w.cell({0, 0, 0}) + Vector3(0.002f, 0.004f, 0);
    const engine::Quaternion turned = engine::euler(0, 0, 20);
    // Placing the first piece recorded an event, so the list is emptied to watch the refused
    // release alone.
    w.tracker->events.clear();
    w.releaseAt(second, letGo, turned);
    EXPECT_FALSE(second->onGrid());
    // Snapping would change both position and rotation, so a refusal must leave the two exactly as
    // they were at release.
    EXPECT_LT(engine::distance(second->transform().position(), letGo), 1e-6f);
    EXPECT_TRUE(engine::equal(second->transform().rotation(), turned));
    EXPECT_EQ(second->transform().parent(), w.loose);
    // The second cube would have landed on this free cell. A refusal claims none of the cells, not
    // even those that were available.
    EXPECT_FALSE(w.grid->GetCellAtPos(Vector3(G, 0, 0))->occupied());
    EXPECT_TRUE(w.tracker->events.empty());
}

TEST(PieceRelease, OverlappingAnOverhangingPlacedPieceIsRefusedOtherwiseOverhangsAreAllowed) {
    Pieces w;
    for (int i = 0; i < 3; ++i) w.grid->AddCellAtCoordinate({i, 0, 0}, false);
    // Placed on cell 0 with a second cube standing above it, off the grid.
    PieceView* tower = w.piece({{0, 0, 0}, {0, 1, 0}});
    w.releaseAt(tower, w.cell({0, 0, 0}));
    ASSERT_TRUE(tower->onGrid());
    // One cube on a cell is enough for onGrid, while FullyOnGrid needs them all. The overhanging
    // cube also makes the collection report a misplaced piece.
    EXPECT_FALSE(tower->FullyOnGrid());
    EXPECT_TRUE(w.collection->HasMisplacedPieces());
    // Onto cell 1 with a cube reaching over into the tower's top.
    PieceView* hook = w.piece({{0, 0, 0}, {-1, 1, 0}});
    // The hook's second cube lands at {1-1, 0+1, 0} = {0,1,0}, where the tower's top stands. Cell
    // 1 itself is free and there is no cell at {0,1,0}, so the overlap between pieces has to be
    // found without help from cell occupancy.
    w.releaseAt(hook, w.cell({1, 0, 0}));
    EXPECT_FALSE(hook->onGrid());
    // Onto cell 2 its overhang meets nothing: accepted.
    w.releaseAt(hook, w.cell({2, 0, 0}));
    // From cell 2 the same cube reaches {1,1,0}, which is empty. This also shows that the earlier
    // refusal does not stop the piece from being placed later.
    EXPECT_TRUE(hook->onGrid());
}

TEST(PieceRelease, WithoutCellsEveryReleaseLeavesThePieceLoose) {
    Pieces w;
    PieceView* view = w.piece({{0, 0, 0}});
    // The piece sits exactly on the grid's origin, so what is lacking is a cell to snap to, not
    // closeness.
    w.releaseAt(view, Vector3(0));
    EXPECT_FALSE(view->onGrid());
}

TEST(PiecePlacement, TheGridCompletesFromInsideTheReleaseBeforeThePieceIsMarkedPlaced) {
    Pieces w;
    for (int i = 0; i < 2; ++i) w.grid->AddCellAtCoordinate({i, 0, 0}, false);
    PieceView* view = w.piece({{0, 0, 0}, {1, 0, 0}});
    std::vector<std::string> road;
    // Records what a completion handler sees while HandleRelease is still running: onGrid() is
    // false and no event has been sent. Handlers must not count on the last piece being marked as
    // placed.
    w.grid->OnGridComplete.subscribe([&] {
        road.push_back(std::string("complete, placed ") + (view->onGrid() ? "yes" : "no") + ", events " +
                       std::to_string(w.tracker->events.size()));
    });
    w.collection->OnPieceAddedToGrid.subscribe([&] { road.push_back("added to grid"); });
    w.releaseAt(view, w.cell({0, 0, 0}));
    EXPECT_EQ(road, (std::vector<std::string>{"complete, placed no, events 0", "added to grid"}));
    EXPECT_EQ(w.tracker->events, std::vector<std::string>{"PiecePlaced"});

    // Picking it up frees its cells (the grid turns incomplete) and reports the removal.
    int incomplete = 0;
    // Subscribed after the placement, so the count covers the pickup alone.
    w.grid->OnGridIncomplete.subscribe([&] { ++incomplete; });
    view->HandlePickup(Tessorin::InteractionData{});
    EXPECT_EQ(incomplete, 1);
    EXPECT_FALSE(view->onGrid());
    EXPECT_FALSE(w.grid->GetCellAtPos(Vector3(0))->occupied());
    EXPECT_EQ(w.tracker->events.back(), "PieceRemoved");
    EXPECT_EQ(SessionStats::I().lastRemovedPieceId, view->id);
    EXPECT_FLOAT_EQ(view->colliderSize(), 0.6f);
    // A loose piece picked up reports nothing.
    w.tracker->events.clear();
    // The piece came off the grid in the first pickup, so this second one has no removal to
    // report.
    view->HandlePickup(Tessorin::InteractionData{});
    EXPECT_TRUE(w.tracker->events.empty());
}

TEST(PiecePlacement, AForcedReleaseLeavesAnUnheldPlacedPieceOnItsCells) {
    Pieces w;
    w.grid->AddCellAtCoordinate({0, 0, 0}, false);
    PieceView* view = w.piece({{0, 0, 0}});
    w.releaseAt(view, w.cell({0, 0, 0}));
    ASSERT_TRUE(view->onGrid());
    // Flag, cell and parent are checked together, because a forced release that changed one
    // without the others would leave the grid and the piece disagreeing.
    view->ForceRelease();
    EXPECT_TRUE(view->onGrid());
    EXPECT_TRUE(w.grid->GetCellAtPos(Vector3(0))->occupied());
    EXPECT_EQ(view->transform().parent(), w.grid->piecesParent.get());
    // A loose one near the grid is released onto it.
    w.grid->AddCellAtCoordinate({3, 0, 0}, false);
    PieceView* other = w.piece({{0, 0, 0}});
    other->transform().setPosition(w.cell({3, 0, 0}));
    // The piece was not picked up beforehand, yet ForceRelease still snaps it onto the cell it
    // stands on.
    other->ForceRelease();
    EXPECT_TRUE(other->onGrid());
}

TEST(PiecePlacement, AMisplacedSegmentStrobesAfterTheDelayAndStopsOnPickup) {
    Pieces w;
    w.grid->AddCellAtCoordinate({0, 0, 0}, false);
    PieceView* view = w.piece({{0, 0, 0}, {1, 0, 0}});
    w.releaseAt(view, w.cell({0, 0, 0}));
    ASSERT_TRUE(view->onGrid());
    EXPECT_FALSE(view->alerting());
    // 100 steps of 1/60 s make about 1.67 s, just over the delay. The check before the loop shows
    // that the alert does not start with the release itself.
    for (int i = 0; i < 100; ++i) w.world.step(1.0f / 60);  // past 1.5 s of game time
    EXPECT_TRUE(view->alerting());
    for (auto [key, s] : view->segments) {
        EXPECT_TRUE(s->strobe()->strobing());
        // The whole piece strobes, but the expanding flash marks the cubes off the grid: false for
        // {0,0,0} on its cell, true for {1,0,0}.
        EXPECT_EQ(s->strobe()->expandFlash(), !s->onGridCell);
    }
    view->HandlePickup(Tessorin::InteractionData{});
    EXPECT_FALSE(view->alerting());
    for (auto [key, s] : view->segments) EXPECT_FALSE(s->strobe()->strobing());
}

TEST(PiecePooling, ASegmentTakenAgainForgetsItsEarlierPiece) {
    Pieces w;
    w.grid->AddCellAtCoordinate({0, 0, 0}, false);
    PieceView* first = w.piece({{0, 0, 0}});
    w.releaseAt(first, w.cell({0, 0, 0}));
    // Kept to recognise the same object later by its address, after it has gone through the pool.
    PieceSegment* used = (*first->segments.begin()).value;
    ASSERT_TRUE(used->onGridCell);
    w.collection->RemovePiece(first->id);
    EXPECT_FALSE(w.grid->GetCellAtPos(Vector3(0))->occupied());  // a placed piece removed frees its cells
    // Take every pooled segment again: the one used before is among them.
    std::vector<Vector3Int> coords;
    // Ten segments are more than the pool's minimum of eight, so the returned one has to be handed
    // out again. This piece is not released, so clean values must come from the pooling and not
    // from a new search for cells.
    for (int i = 0; i < 10; ++i) coords.push_back({i, 5, 0});
    PieceView* second = w.piece(coords);
    bool found = false;
    for (auto [key, s] : second->segments) {
        found |= s == used;
        EXPECT_FALSE(s->onGridCell);
        EXPECT_EQ(s->closestGridCell.get(), nullptr);
        EXPECT_FLOAT_EQ(s->collider->size().x, 1.2f);
        EXPECT_TRUE(s->grabTriggerCollider->enabled());
        EXPECT_FALSE(s->strobe()->strobing());
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(w.collection->Count(), 1);
}

TEST(PiecePooling, EdgesFollowSegmentsAndGoBackToTheirPool) {
    Pieces w;
    PieceView* view = w.piece({{0, 0, 0}});
    // A lone cube shows all 12 of its edges.
    EXPECT_EQ((*view->segments.begin()).value->EdgeCount(), 12u);
    view->AddSegment(Vector3(G, 0, 0), {1, 0, 0}, false);
    std::size_t edges = 0;
    for (auto [key, s] : view->segments) edges += s->EdgeCount();
    // Two cubes have 24 edges, and the 4 around the shared face vanish from both: 24 - 8 = 16.
    // Summing over the segments avoids depending on which cube holds an edge.
    EXPECT_EQ(edges, 16u);
    // Read while the 16 edges are in use, so Clear must raise the count by exactly that many.
    const std::size_t before = w.pools->SegmentEdges->unusedCount();
    w.collection->Clear();
    EXPECT_EQ(w.pools->SegmentEdges->unusedCount(), before + 16);
}

TEST(PackagedPuzzle, PlacingEveryPieceAtItsSolvedPlaceThroughReleasesCompletesTheGridOnce) {
    Pieces w;
    Tessorin::StageSetParser parser;
    std::shared_ptr<Tessorin::Level> level;
    ASSERT_TRUE(parser.LevelFromPuzzleName("pack_rook", level));
    // Moved and turned before any cell is added, so the solved poses have to be carried through
    // the grid's frame to reach the right world pose.
    w.grid->transform().setPositionAndRotation({0.1f, 1.1f, 0.4f}, engine::euler(0, 30, 0));
    for (const auto& c : level->cells.GetValues()) ASSERT_NE(w.grid->AddCellAtLocalPos(*c, false), nullptr);
    int complete = 0;
    w.grid->OnGridComplete.subscribe([&] { ++complete; });
    std::vector<PieceView*> views;
    // One list serves both loops, which keeps models[i] and views[i] the same piece.
    const auto models = level->pieces.GetValues();
    for (const auto& p : models) {
        PieceView* view = w.collection->CreatePiece(*p, false, true);
        // Positions come from the level's own data here, not from coordinate times G as in
        // piece().
        for (const auto& s : p->segments.GetValues()) view->AddSegment(s->localPos, s->coordinates, false);
        views.push_back(view);
    }
    const engine::Transform& frame = *w.grid->piecesParent;
    // Each release is about 3.7 mm off, under the 0.03 limit. Checking inside the loop names the
    // piece that failed by its index.
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto& p = models[i];
        // Let go a few millimetres off its solved pose, as a hand would.
        w.releaseAt(views[i], frame.transformPoint(p->localPos) + Vector3(0.003f, -0.002f, 0.001f),
                    frame.rotation() * p->localRot);
        EXPECT_TRUE(views[i]->onGrid()) << i;
        EXPECT_TRUE(views[i]->FullyOnGrid()) << i;
    }
    // Exactly one completion over the whole run: a second signal from any of the releases would
    // fail here.
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(w.grid->GridIsComplete());
}

}  // namespace
