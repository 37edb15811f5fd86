// The pieces in play: ids, selection, counts of loose and placed pieces, loose-piece moves
// and the completion flash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "core/base/Globals.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/math/VectorMath.h"
#include "play/PieceCollection.h"

namespace {

using engine::Vector3;
// Distance between neighbouring segments, used to keep their local positions in step with their
// whole-number coordinates.
constexpr float G = Globals::GridSize;

struct Collection : PlayWorld {
    State& state = world.services().get<State>();  // State::instance()
    PieceCollection* pieces;
    // Held by pointer so that a piece keeps its address while the vector grows. The tests read
    // back what the collection writes into it, such as the id and index.
    std::vector<std::unique_ptr<Tessorin::Piece>> models;
    std::vector<std::string> selected;
    Collection() {
        pieces = &world.createObject("PieceCollection").addComponent<PieceCollection>();
        pieces->_grid = grid;
        pieces->_worldPiecesParent = &world.createObject("Loose").transform();
        pieces->_gridPiecesParent = grid->piecesParent;
        pieces->Setup(&state);
        // Records every announcement in order. An empty string stands for a selection that was
        // cleared.
        pieces->OnPieceSelected.subscribe([this](const std::string& id) { selected.push_back(id); });
    }
    PieceView* add(std::string id, int segments = 1) {
        models.push_back(std::make_unique<Tessorin::Piece>());
        models.back()->id = std::move(id);
        models.back()->localRot = engine::kIdentity;
        PieceView* view = pieces->CreatePiece(*models.back(), false, false);
        // Segments run along x, the third one at 2 * G with coordinate {2, 0, 0}. With segments at
        // 0 the loop does not run and the piece stays empty, which the count test relies on.
        for (int i = 0; i < segments; ++i) view->AddSegment(Vector3(i * G, 0, 0), {i, 0, 0}, false);
        return view;
    }
};

TEST(PieceCollectionIds, AnEmptyIdGetsARandomOneWrittenBackIntoThePiece) {
    Collection c;
    PieceView* view = c.add("");
    const std::string& id = c.models.back()->id;
    // The generated id has 16 characters, and the next check allows only capital letters and
    // digits in it.
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    EXPECT_EQ(view->id, id);
    EXPECT_EQ(c.pieces->Get(id), view);
    EXPECT_EQ(c.add("b")->id, "b");
    // Indices count from zero in order of creation. models.back() is now the piece "b", the second
    // one.
    EXPECT_EQ(c.models.back()->index, 1);
}

TEST(PieceCollectionSelection, UnknownIdsClearTheSelectionAndRemovingTheSelectedClearsIt) {
    Collection c;
    c.add("a");
    c.add("b");
    c.pieces->SelectPiece("a");
    c.pieces->SelectPiece("nope");
    EXPECT_FALSE(c.pieces->HasSelected());
    c.pieces->SelectPiece("b");
    c.pieces->DeselectCurrentSelectedPiece();
    EXPECT_FALSE(c.pieces->HasSelected());
    c.pieces->SelectPiece("b");
    c.pieces->RemovePiece("b");
    EXPECT_FALSE(c.pieces->HasSelected());
    c.pieces->SelectPiece("a");
    c.pieces->Clear();
    EXPECT_FALSE(c.pieces->HasSelected());
    // Traced through the calls: "a"; the unknown id gives ""; "b"; the explicit deselect adds
    // nothing; "b" again; removing it gives ""; "a"; and Clear gives "". Deselecting is thus the
    // one way of clearing here that is not announced.
    EXPECT_EQ(c.selected, (std::vector<std::string>{"a", "", "b", "b", "", "a", ""}));
    EXPECT_EQ(c.pieces->Count(), 0);
}

TEST(PieceCollectionCounts, LooseAndPlacedAddUpAndLoosePiecesNeedSegments) {
    Collection c;
    c.grid->AddCellAtCoordinate({0, 0, 0}, false);
    PieceView* placed = c.add("placed");
    c.add("loose");
    c.add("empty", 0);
    // Puts the one-segment piece exactly on the cell, so the release below snaps it into place.
    // The rest of the test depends on that, hence the ASSERT.
    placed->transform().setPosition(c.grid->transform().position());
    placed->HandleRelease(Tessorin::InteractionData{});
    ASSERT_TRUE(placed->onGrid());
    // One piece on the grid and two off it make three. The piece without segments is part of this
    // sum although GetLoosePieces leaves it out.
    EXPECT_EQ(c.pieces->CountOnGrid() + c.pieces->CountOffGrid(), c.pieces->Count());
    EXPECT_EQ(c.pieces->GetLoosePieces().size(), 1u);
    EXPECT_EQ(c.pieces->GetPlacedPieces().size(), 1u);
    // One segment each from "placed" and "loose", none from "empty".
    EXPECT_EQ(c.pieces->SegmentCount(), 2);
    EXPECT_FALSE(c.pieces->HasMisplacedPieces());
    const Vector3 before = placed->transform().position();
    c.pieces->TranslateAllLoosePieces({1, 0, 0});
    c.pieces->RotateAllLoosePiecesAround(90, Vector3(0));
    // Compared exactly, without a tolerance, because a placed piece must not be touched at all by
    // the moves for loose ones.
    EXPECT_EQ(placed->transform().position(), before);
    c.pieces->ClearEmptyPieces();
    EXPECT_FALSE(c.pieces->HasPiece("empty"));
    // "empty" has already gone, so this removes "loose" and leaves the placed piece as the only
    // one.
    c.pieces->ClearOffGridPieces();
    EXPECT_EQ(c.pieces->Count(), 1);
    EXPECT_TRUE(c.pieces->HasPiece(placed));
}

TEST(PieceCollectionFlash, PiecesFlashOnCompletionOnlyInPlayModesAfterTheIntro) {
    const struct {
        Mode mode;
        bool introDone;
        bool flashes;
    } cases[] = {{Mode::puzzle, true, true},     {Mode::editor, true, true},  {Mode::title, true, true},
                 {Mode::credits, true, true},    {Mode::puzzleSong, true, false},
                 {Mode::handtrackingDisclaimer, true, false}, {Mode::puzzle, false, false}};
    for (const auto& k : cases) {
        // A new collection for each case, so a flash started in one cannot be seen in the next.
        Collection c;
        // Mode and intro have to be set before the release, because the release itself completes
        // the grid: one cell, filled by one piece of one segment.
        c.state.gameState.setMode(k.mode);
        c.state.tutorialModel.setIntroStepsCompleted(k.introDone);
        c.grid->AddCellAtCoordinate({0, 0, 0}, false);
        PieceView* view = c.add("a");
        view->transform().setPosition(c.grid->transform().position());
        view->HandleRelease(Tessorin::InteractionData{});
        // Read without stepping a frame, so the flash must have started inside HandleRelease.
        EXPECT_EQ((*view->segments.begin()).value->strobe()->flashing(), k.flashes) << static_cast<int>(k.mode);
    }
}

TEST(PieceCollectionColours, ColoursWithinATinyDistanceCountAsEqual) {
    Collection c;
    c.add("a")->setColor({1, 0, 0, 1});
    c.add("b")->setColor({1, 0.000001f, 0, 1});
    c.add("c")->setColor({0.9f, 0, 0, 1});
    // The green of "b" differs by a millionth and counts as the same red. The red of "c" is off by
    // 0.1 and does not, so two of the three match.
    EXPECT_EQ(c.pieces->PiecesWithColor({1, 0, 0, 1}), 2);
}

}  // namespace
