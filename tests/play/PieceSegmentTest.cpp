// Segment proximity and snap geometry, the grab trigger, strobes and flashes, and the
// note the misplacement alert plays.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayWorld.h"
#include "core/base/Globals.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "play/PieceCollection.h"
#include "play/PieceFunctions.h"

namespace {

using engine::Vector3;
// Edge length of a cell. The limits tested below depend on it: a third of it is the 0.01 at which
// a segment is no longer on its cell.
constexpr float G = Globals::GridSize;

// The smallest piece there is: one segment at the piece's origin, so that moving the view moves
// the segment by the same amount. The model has no id, so the collection gives it a random one.
struct OneSegment : PlayWorld {
    State& state = world.services().get<State>();  // State::instance()
    PieceCollection* collection;
    Tessorin::Piece model;
    PieceView* view;
    PieceSegment* segment;
    OneSegment() {
        collection = &world.createObject("PieceCollection").addComponent<PieceCollection>();
        collection->_grid = grid;
        collection->_worldPiecesParent = &world.createObject("Loose").transform();
        model.localRot = engine::kIdentity;
        view = collection->CreatePiece(model, false, true);
        segment = view->AddSegment(Vector3(0), {0, 0, 0}, false);
    }
};

TEST(SegmentProximity, OnACellMeansStrictlyCloserThanAThirdOfACell) {
    const struct {
        float offset;
        bool on;
    } cases[] = {{0, true}, {0.0099f, true}, {0.01f, false}, {0.02f, false}};
    for (const auto& c : cases) {
        OneSegment w;
        w.grid->AddCellAtCoordinate({0, 0, 0}, false);
        // The cell is at the origin, so the offset along z is the whole distance. 0.0099 is still
        // on the cell, and exactly 0.01 is already off it.
        w.view->transform().setPosition({0, 0, c.offset});
        w.segment->UpdateProximityValue();
        EXPECT_EQ(w.segment->onGridCell, c.on) << c.offset;
        // The closest cell is kept in every case, including those too far away to count as being
        // on it.
        EXPECT_EQ(w.segment->closestGridCell.get(), w.grid->GetCellAtPos(Vector3(0)));
    }
}

TEST(SegmentProximity, WithoutCellsAnUpdateChangesNothing) {
    OneSegment w;
    // Values that a reset would not leave behind, so the checks can tell "left alone" from "set
    // back to a default".
    w.segment->onGridCell = true;
    w.segment->distanceToClosestGridCell = 0.5f;
    w.segment->UpdateProximityValue();
    EXPECT_TRUE(w.segment->onGridCell);
    EXPECT_FLOAT_EQ(w.segment->distanceToClosestGridCell, 0.5f);
}

TEST(SnapGeometry, TheClosestGridAxisPrefersTheEarlierAndSkipsParallelOnes) {
    OneSegment w;
    w.grid->transform().setRotation(engine::euler(0, 90, 0));  // forward is world +x, right world -z
    PieceFunctions f(w.view, w.grid);
    const Vector3 fwd = w.grid->transform().forward(), right = w.grid->transform().right(), up = w.grid->transform().up();
    // The axes come out of a rotation and carry rounding errors, so they are compared by distance
    // and not for equality.
    auto same = [](Vector3 a, Vector3 b) { return engine::distance(a, b) < 1e-5f; };
    EXPECT_TRUE(same(f.GetClosestGlobalAxis(fwd + right, false, Vector3(0)), fwd));  // halfway: forward first
    // A zero direction favours no axis, so the first one, forward, is returned and not a zero
    // vector.
    EXPECT_TRUE(same(f.GetClosestGlobalAxis(Vector3(0), false, Vector3(0)), fwd));
    // With the flag set, axes parallel to the last argument are left out. Forward drops out and
    // right is the next in order.
    EXPECT_TRUE(same(f.GetClosestGlobalAxis(Vector3(0), true, fwd), right));
    // The result can be a negative axis. Here the part along -right is 2 against 0.1 along up.
    EXPECT_TRUE(same(f.GetClosestGlobalAxis(-right * 2.0f + up * 0.1f, false, Vector3(0)), -right));
    // The direction is nearly up, but up is the axis to avoid, and that rules it out in both
    // senses.
    const Vector3 nearUp = f.GetClosestGlobalAxis(up + fwd * 0.1f, true, up);
    EXPECT_FALSE(same(nearUp, up));
    EXPECT_FALSE(same(nearUp, -up));
}

TEST(SnapGeometry, TheAnchorIsTheNearestSegmentWithinOneCellAndTheFirstOnATie) {
    OneSegment w;
    w.grid->AddCellAtCoordinate({0, 0, 0}, false);
    w.grid->AddCellAtCoordinate({3, 0, 0}, false);
    // Sits three cells along, over the second grid cell. Raising the piece therefore puts both
    // segments at the same distance from their cells, and the first one added wins.
    PieceSegment* second = w.view->AddSegment(Vector3(3 * G, 0, 0), {3, 0, 0}, false);
    PieceFunctions f(w.view, w.grid);
    w.view->transform().setPosition({0, 0.005f, 0});  // both 0.005 from their cells
    EXPECT_EQ(f.GetMostSnappableElement(), w.segment);
    w.view->transform().setPosition({0.002f, 0.005f, 0});  // the second now nearer
    EXPECT_EQ(f.GetMostSnappableElement(), second);
    // 0.04 is more than the cell size of 0.03, so without the flag there is no anchor. With it the
    // limit is lifted and a segment is still returned.
    w.view->transform().setPosition({0, 0.04f, 0});
    EXPECT_EQ(f.GetMostSnappableElement(false), nullptr);
    EXPECT_NE(f.GetMostSnappableElement(true), nullptr);
}

TEST(SegmentLinks, RemovingASegmentLeavesNoNeighbourPointingAtIt) {
    OneSegment w;
    PieceSegment* right = w.view->AddSegment(Vector3(G, 0, 0), {1, 0, 0}, false);
    PieceSegment* diagonal = w.view->AddSegment(Vector3(G, G, 0), {1, 1, 0}, false);
    EXPECT_EQ(w.segment->GetNeighbors().Get(1, 0, 0), right);
    // Offsets are seen from the segment that is asked, so the first one is at (-1, -1, 0) from the
    // diagonal. Segments that touch only along an edge count as neighbours too.
    EXPECT_EQ(diagonal->GetNeighbors().Get(-1, -1, 0), w.segment);
    w.view->RemoveSegmentAtPos(Vector3(G, 0, 0));
    EXPECT_FALSE(w.segment->GetNeighbors().Has(1, 0, 0));
    // Seen from the diagonal the removed segment was straight below. Both links have to go, or
    // they would point to a segment that no longer exists.
    EXPECT_FALSE(diagonal->GetNeighbors().Has(0, -1, 0));
    EXPECT_EQ(w.view->segments.size(), 2u);
    // The remaining two are redrawn as if it had never been there: two cubes meeting at an
    // edge keep all 12 each, the edge they share being an outer edge of both.
    EXPECT_EQ(w.segment->EdgeCount(), 12u);
    EXPECT_EQ(diagonal->EdgeCount(), 12u);
}

TEST(SegmentLinks, RemovingTheLastSegmentAnnouncesThePieceEmptyAndTheCollectionDropsIt) {
    OneSegment w;
    std::string emptied;
    w.view->OnRemovedAllSegments.subscribe([&](const std::string& id) { emptied = id; });
    // A copy, taken before the removal: the collection drops the piece in that call, so the view
    // must not be read afterwards.
    const std::string id = w.view->id;
    w.view->RemoveSegmentAtPos(Vector3(0));
    EXPECT_EQ(emptied, id);
    EXPECT_FALSE(w.collection->HasPiece(id));
}

TEST(GrabTrigger, OffMovesItFiveSegmentsAwayAndDisablesIt) {
    OneSegment w;
    w.segment->SetGrabCollider(false);
    // Vector3(5) is 5 on each axis, in the collider's local space. Switching it back on must undo
    // the move as well as enable it, since an enabled trigger far away could not be grabbed.
    EXPECT_EQ(w.segment->grabTriggerCollider->center(), Vector3(5));
    EXPECT_FALSE(w.segment->grabTriggerCollider->enabled());
    w.segment->SetGrabCollider(true);
    EXPECT_EQ(w.segment->grabTriggerCollider->center(), Vector3(0));
    EXPECT_TRUE(w.segment->grabTriggerCollider->enabled());
}

TEST(Strobe, HalfwayThroughItsSecondSecondAStrobeShowsTheSegmentsOwnColour) {
    OneSegment w;
    w.segment->SetColor({0.2f, 0.4f, 0.8f, 1});
    ColorStrobe* strobe = w.segment->strobe();
    w.segment->SetStrobing(true, false);
    while (w.world.clock().unscaledTime() < 3.5f) w.world.step(0.05f);  // f = 1.5
    // Read from the renderer's property block, which holds the colour actually drawn, and not from
    // the colour stored on the segment.
    const engine::Color c = w.segment->renderer->propertyBlock().getColor("_Color");
    EXPECT_NEAR(c.r, 0.2f, 1e-3f);
    EXPECT_NEAR(c.b, 0.8f, 1e-3f);
    // Checked on the next line without another frame, so the strobe has to stop inside the call.
    w.segment->SetStrobing(false, true);
    EXPECT_FALSE(strobe->strobing());
}

TEST(Strobe, AFlashRestoresTheColourAfterItsDurationEvenWhileTheGameIsPaused) {
    OneSegment w;
    w.segment->SetColor({0.2f, 0.4f, 0.8f, 1});
    // Scaled time now stands still, so the flash can end only if it counts unscaled time.
    w.world.clock().setTimeScale(0);
    w.segment->Flash(0.5f);
    w.world.step(0.1f);
    const engine::Color early = w.segment->renderer->propertyBlock().getColor("_Color");
    // 0.1 s of the 0.5 s have passed. The own green is 0.4, so a value above 0.45 shows that the
    // flash is still brightening it.
    EXPECT_GT(early.g, 0.45f);  // still brightened
    // Six more steps bring the total to 0.7 s, past the end of the flash, so the own colour must
    // be back.
    for (int i = 0; i < 6; ++i) w.world.step(0.1f);
    const engine::Color late = w.segment->renderer->propertyBlock().getColor("_Color");
    EXPECT_NEAR(late.g, 0.4f, 1e-3f);
    EXPECT_FALSE(w.segment->strobe()->flashing());
}

TEST(AlertNote, MainCampaignPuzzlesPlayTheirLastMenuNoteInTheAlertOctaveOthersF5) {
    const struct {
        Tessorin::Category category;
        Mode mode;
        const char* lastNote;
        const char* expected;
    } cases[] = {
        {Tessorin::Category::main, Mode::puzzle, "B4", "B4"},
        {Tessorin::Category::main, Mode::puzzle, "D6", "D5"},
        {Tessorin::Category::main, Mode::puzzle, "A2", "A4"},
        {Tessorin::Category::main, Mode::puzzle, "", "F5"},  // no note: the default, not an empty list's end
        {Tessorin::Category::custom, Mode::puzzle, "D6", "F5"},
        {Tessorin::Category::main, Mode::editor, "D6", "F5"},
    };
    // The letter of the note is kept and only its octave changes: D6 comes down to D5, A2 goes up
    // to A4 and B4 stays. F5 is the answer whenever the level is not a main one, the mode is not
    // puzzle or the note is empty.
    for (const auto& c : cases) {
        OneSegment w;
        auto level = std::make_shared<Tessorin::Level>();
        level->category = c.category;
        // Only the first slot is filled, so its note is also the last one the level has.
        level->menuNotes[0] = Note{c.lastNote, true};
        w.state.activeLevel.setLevel(level);
        // Set after the level, so the mode of the case is the one in force when the note is asked
        // for.
        w.state.gameState.setMode(c.mode);
        EXPECT_EQ(w.view->AlertNote(), c.expected) << c.lastNote;
    }
}

}  // namespace
