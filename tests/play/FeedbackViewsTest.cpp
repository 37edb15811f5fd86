// The views that show the state of play without changing it: the grid's solved look, the
// grab-ready grid lines, a piece lit and outlined under a hand, the snap plate's easing
// and sound, the hover tick and the proximity values the shaders read.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GrabWorld.h"
#include "core/base/Colorx.h"
#include "core/base/Globals.h"
#include "core/facades/ISoundEffects.h"
#include "core/framework/SceneFinder.h"
#include "core/models/ColorTheme.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shader.h"
#include "input/Hands.h"
#include "input/Player.h"
#include "interaction/AutoPlane.h"
#include "play/CursorInteractionHaptics.h"
#include "play/GridCenterAnchorPositioner.h"
#include "play/GridCompletionView.h"
#include "play/GridDrawer.h"
#include "play/GridInteractionView.h"
#include "play/PieceHoverColorView.h"
#include "play/PieceHoverEdgeView.h"
#include "play/ProximityShaderHelper.h"
#include "play/PuzzleDetection.h"
#include "play/PuzzleSnapView.h"

using engine::Vector3;
using engine::Vector3Int;

namespace {

// Compares colours channel by channel, alpha included, with a tolerance of 1e-5, because a colour
// that has been through an HSB round trip or a shader property need not come back bit for bit.
bool Same(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

// A grid of cells with its drawing, the pieces in play and the completion view, all set
// up as the second wave of start-up sets them up.
struct SolvedLook : PlayWorld {
    // Members are initialised in the order they are declared and build on the world and grid of
    // the PlayWorld base, so a member that uses another has to stay below it.
    State& state = world.services().get<State>();
    PieceCollection& pieces = world.createObject("Pieces").addComponent<PieceCollection>();
    GridDrawer& drawer = grid->object().addComponent<GridDrawer>();
    engine::MaterialPtr material = std::make_shared<engine::Material>("Grid", "GridMaterial");
    GridCompletionView& view = world.createObject("Completion").addComponent<GridCompletionView>();
    // Each model has its own heap allocation, so growing the vector does not move a model that was
    // already handed to CreatePiece by reference.
    std::vector<std::unique_ptr<Tessorin::Piece>> models;
    const ColorTheme theme;

    // Wires each component's fields before calling its Setup. The pieces and the drawer are ready
    // before the cells go in, and the completion view is set up last, over a grid that has its
    // cells but no pieces, so a test starts from the unsolved look.
    explicit SolvedLook(std::initializer_list<Vector3Int> cells) {
        pieces._grid = grid;
        pieces._worldPiecesParent = &world.createObject("Loose").transform();
        pieces._gridPiecesParent = grid->piecesParent;
        pieces.Setup(&state);
        drawer._grid = grid;
        drawer._dotParent = &grid->object().createChild("Dots").transform();
        drawer._lineParent = &grid->object().createChild("Lines").transform();
        drawer._faceParent = &grid->object().createChild("Faces").transform();
        drawer.Setup();
        for (const Vector3Int& c : cells) grid->AddCellAtCoordinate(c, false);
        view._grid = grid;
        view._gridDrawer = &drawer;
        view._gridMaterial = material;
        view._pieces = &pieces;
        view.Setup();
    }
    // A piece of cubes at these offsets, let go with its first cube on `cell`.
    PieceView& Place(std::initializer_list<Vector3Int> cubes, Vector3Int cell) {
        // The model gets an identity rotation before the view is created from it, so the cube
        // offsets line up with the grid's own axes.
        models.push_back(std::make_unique<Tessorin::Piece>());
        models.back()->localRot = engine::kIdentity;
        PieceView& v = *pieces.CreatePiece(*models.back(), false, false);
        // The same offset is passed twice: scaled by GridSize as a position in the piece, and
        // unscaled as the whole-number cube coordinate.
        for (const Vector3Int& c : cubes) v.AddSegment(Vector3(c) * Globals::GridSize, c, false);
        // The cell is turned into a world position through the grid's transform, so the piece
        // lands on the cell wherever the grid stands.
        v.transform().setPosition(grid->transform().transformPoint(Vector3(cell) * Globals::GridSize));
        // The release is what puts the piece on the grid, and with it raises the grid's events.
        // The data is empty: no hand or controller takes part.
        v.HandleRelease(Tessorin::InteractionData{});
        return v;
    }
    // True when the lines and the dots are both active. The faces are not looked at.
    bool drawn() const { return drawer._lineParent->object().activeSelf() && drawer._dotParent->object().activeSelf(); }
    // Reads the shared material rather than the view, so it sees the colour the grid would really
    // be drawn with. The theme is a default one, taken as the source of both expected colours.
    bool solvedColour() const { return Same(material->color(), theme.gridSolved); }
    bool unsolvedColour() const { return Same(material->color(), theme.gridUnsolved); }
};

}  // namespace

// Fills a two-cell grid in two steps for each case and checks the look after each. The solved
// colour needs a complete grid, no overhanging piece and a style that keeps the grid shown; hiding
// needs the same complete grid with the style switched off.
TEST(GridCompletionView, AFilledGridTakesTheSolvedLookUnlessAPlacedPieceOverhangs) {
    struct Case {
        const char* what;
        bool showGridOnSolved, overhang;
        bool drawn, solved;
    };
    for (const Case& c : {Case{"outline kept", true, false, true, true},
                          Case{"outline hidden when solved: it hides, in the unsolved colour", false, false, false, false},
                          Case{"a placed piece hangs off the grid", true, true, true, false}}) {
        SolvedLook w({{0, 0, 0}, {1, 0, 0}});
        // The style is set before any piece is placed, so the view meets it at the moment the grid
        // becomes complete.
        w.state.activeLevel.gridStyle.setShowGridOnSolved(c.showGridOnSolved);
        EXPECT_TRUE(w.unsolvedColour()) << c.what;
        // The overhanging piece has cubes at 0 and -1 while the cells are 0 and 1, so one cube
        // fills a cell and the other sticks out. The assertion makes sure it did snap; otherwise
        // the case would only show a loose piece.
        if (c.overhang) ASSERT_TRUE(w.Place({{0, 0, 0}, {-1, 0, 0}}, {0, 0, 0}).onGrid()) << c.what;
        else w.Place({{0, 0, 0}}, {0, 0, 0});
        // One of the two cells is filled here, so the look has to be unsolved in all three cases.
        EXPECT_TRUE(w.unsolvedColour()) << c.what;
        w.Place({{0, 0, 0}}, {1, 0, 0});
        // The grid counts as complete in the overhang case too, since both its cells are filled.
        // The unsolved colour there comes from the view's own check for misplaced pieces.
        ASSERT_TRUE(w.grid->GridIsComplete()) << c.what;
        EXPECT_EQ(w.drawn(), c.drawn) << c.what;
        EXPECT_EQ(w.solvedColour(), c.solved) << c.what;
        EXPECT_EQ(w.unsolvedColour(), !c.solved) << c.what;
    }
}

// Walks one world through the ways out of the solved look: a style change while solved, a piece
// picked up, and the whole grid cleared. The steps build on each other, so their order matters.
TEST(GridCompletionView, TheSolvedLookEndsWhenAPieceLeavesAndFollowsTheStyleWhileSolved) {
    SolvedLook w({{0, 0, 0}, {1, 0, 0}});
    w.Place({{0, 0, 0}}, {0, 0, 0});
    PieceView& last = w.Place({{0, 0, 0}}, {1, 0, 0});
    ASSERT_TRUE(w.solvedColour());
    // The style switched while solved applies at once, both ways.
    w.state.activeLevel.gridStyle.setShowGridOnSolved(false);
    EXPECT_FALSE(w.drawn());
    w.state.activeLevel.gridStyle.setShowGridOnSolved(true);
    EXPECT_TRUE(w.drawn());
    EXPECT_TRUE(w.solvedColour());
    // Picking up the second piece empties cell 1, which makes the grid incomplete and must bring
    // back the unsolved colour with the lines still drawn.
    last.HandlePickup(Tessorin::InteractionData{});
    EXPECT_TRUE(w.unsolvedColour());
    EXPECT_TRUE(w.drawn());
    // A cleared grid is unsolved too, even from a hidden solved look.
    w.state.activeLevel.gridStyle.setShowGridOnSolved(false);
    // The earlier piece is still in the hand, so a new one fills the free cell. With the style
    // off, the grid is now solved and hidden, which is the state the clearing below starts from.
    w.Place({{0, 0, 0}}, {1, 0, 0});
    ASSERT_FALSE(w.drawn());
    w.grid->Clear();
    // Clearing has to switch the drawing back on as well as change the colour; a view that reset
    // the colour alone would leave the grid invisible.
    EXPECT_TRUE(w.drawn());
    EXPECT_TRUE(w.unsolvedColour());
}

// In the song mode the look follows the mode, not the filled cells. A request to turn unsolved is
// ignored for as long as the mode lasts, and leaving the mode ends the look.
TEST(GridCompletionView, ThePuzzleSongShowsTheSolvedLookAndHoldsItUntilTheModeChanges) {
    SolvedLook w({{0, 0, 0}, {1, 0, 0}});
    w.state.gameState.setMode(Mode::puzzleSong);  // the grid is empty: no completeness check
    EXPECT_TRUE(w.solvedColour());
    // This is the call that would normally end the solved look; here it must have no effect.
    w.view.TurnGridUnsolved();
    EXPECT_TRUE(w.solvedColour());
    w.state.gameState.setMode(Mode::puzzle);
    EXPECT_TRUE(w.unsolvedColour());
    // Misplaced pieces still keep it unsolved.
    ASSERT_TRUE(w.Place({{0, 0, 0}, {-1, 0, 0}}, {0, 0, 0}).onGrid());
    w.state.gameState.setMode(Mode::puzzleSong);
    EXPECT_TRUE(w.unsolvedColour());
    // Switched off, the view leaves the look alone.
    w.state.gameState.setMode(Mode::puzzle);
    w.view.SetActive(false);
    w.state.gameState.setMode(Mode::puzzleSong);
    EXPECT_TRUE(w.unsolvedColour());
}

// Editing can change whether the grid is complete without a piece being placed, so in the editor a
// cell change schedules a check for the next frame. The same edits in puzzle mode schedule
// nothing.
TEST(GridCompletionView, InTheEditorTheLookIsCheckedAFrameAfterACellChange) {
    SolvedLook w({{0, 0, 0}});
    w.Place({{0, 0, 0}}, {0, 0, 0});
    ASSERT_TRUE(w.solvedColour());
    w.state.gameState.setMode(Mode::editor);  // any mode but the song leaves the solved look
    EXPECT_TRUE(w.unsolvedColour());
    // Adding cell 1 and taking it away again leaves the one filled cell, so the grid is complete
    // again. The pair is there to raise cell changes without altering the result of the check.
    w.grid->AddCellAtCoordinate({1, 0, 0}, false);
    w.grid->RemoveCellAtCoordinate({1, 0, 0});
    // Still unsolved, because the check is put off to the next frame rather than run inside the
    // cell change.
    EXPECT_TRUE(w.unsolvedColour());
    w.world.step(1.0f / 60);
    EXPECT_TRUE(w.solvedColour());
    // Outside the editor a cell change waits for the grid's own events.
    w.state.gameState.setMode(Mode::puzzle);
    w.grid->AddCellAtCoordinate({1, 0, 0}, false);
    w.grid->RemoveCellAtCoordinate({1, 0, 0});
    w.world.step(1.0f / 60);
    // The grid is just as complete as before, but the switch to puzzle mode took the solved look
    // away and nothing has asked for a new check.
    EXPECT_TRUE(w.unsolvedColour());
}

namespace {

// The puzzle is grabbable within a ball about the origin.
struct BallDetection : PuzzleDetection {
    bool OverPuzzle(const Vector3& pos) override { return engine::magnitude(pos) < 0.1f; }
};

}  // namespace

// Moves the hands in and out one at a time to show that one hand is enough to widen the lines,
// that two widen them no further, and that a hand busy with a piece does not count.
TEST(GridInteractionView, GridLinesWidenWhileEitherHandCanTakeHoldOfThePuzzle) {
    GrabWorld w;
    const GridStyle& style = w.state.activeLevel.gridStyle;
    BallDetection& detection = w.world.createObject("Detection").addComponent<BallDetection>();
    detection._left = w.left.controller;
    detection._right = w.right.controller;
    GridInteractionView& view = w.world.createObject("GridInteraction").addComponent<GridInteractionView>();
    engine::Transform& lines = w.world.createObject("Lines").transform();
    engine::Transform& dots = w.world.createObject("Dots").transform();
    engine::Transform& line = w.world.createObject("Line").transform();
    line.setParent(&lines, false);
    // A line is as long as a cell along y and as thin as the edge width along x and z, so widening
    // has to scale x and z and leave y alone.
    line.setLocalScale({style.edgeWidth(), Globals::GridSize, style.edgeWidth()});
    engine::Transform& dot = w.world.createObject("Dot").transform();
    dot.setParent(&dots, false);
    dot.setLocalScale(Vector3(style.dotSize()));
    view._gridLines = &lines;
    view._gridDots = &dots;
    view._puzzleDetection = &detection;
    // Compares against the style's sizes times a factor, not against the previous frame, so a
    // widening applied twice (1.3 x 1.3 = 1.69) would show up.
    auto expectWidth = [&](float factor, const char* what) {
        EXPECT_NEAR(line.localScale().x, style.edgeWidth() * factor, 1e-7f) << what;
        EXPECT_NEAR(line.localScale().z, style.edgeWidth() * factor, 1e-7f) << what;
        EXPECT_NEAR(line.localScale().y, Globals::GridSize, 1e-7f) << what << ": the length stays";
        EXPECT_NEAR(dot.localScale().y, style.dotSize() * factor, 1e-7f) << what;
    };
    w.MoveTo(w.left, {0.5f, 1, 0});
    w.MoveTo(w.right, {-0.5f, 1, 0});
    w.frame();
    expectWidth(1.0f, "both hands away");
    w.MoveTo(w.right, {0.02f, 0, 0});
    w.frame();
    expectWidth(1.3f, "the right hand over the puzzle");
    w.MoveTo(w.left, {-0.02f, 0, 0});
    w.frame();
    expectWidth(1.3f, "both over it");
    w.MoveTo(w.right, {-0.5f, 1, 0});
    w.frame();
    // One hand leaving must not narrow the lines while the other is still inside; both have to be
    // out for that.
    expectWidth(1.3f, "the left one still over it");
    w.MoveTo(w.left, {0.5f, 1, 0});
    w.frame();
    expectWidth(1.0f, "both away again");
    // A hand that holds a piece cannot take hold of the puzzle.
    w.MoveTo(w.left, {-0.02f, 0, 0});
    // Sets the controller's flag directly, with no real piece. The right hand is away, so the left
    // one alone decides and the lines must be back at normal width.
    w.left.controller->SetGrabbingPiece(true);
    w.frame();
    expectWidth(1.0f, "over it, holding a piece");
}

// The grid is moved and turned before the anchor is set up, so the two modes give different places
// and a mix-up of local and world space would show.
TEST(GridCenterAnchorPositioner, FollowsTheCellsCentreInTheEditorAndTheGridOriginOtherwise) {
    SolvedLook w({{0, 0, 0}, {2, 0, 0}});
    w.grid->transform().setPositionAndRotation({0.1f, 1, 0.3f}, engine::angleAxis(90.0f, engine::Vec3::up));
    GridCenterAnchorPositioner& anchor = w.world.createObject("Anchor").addComponent<GridCenterAnchorPositioner>();
    anchor.grid = w.grid;
    anchor.Setup();
    w.world.step(1.0f / 60);
    // Outside the editor the anchor sits on the grid's own origin, whatever the cells are.
    EXPECT_LT(engine::distance(anchor.transform().position(), Vector3(0.1f, 1, 0.3f)), 1e-5f);
    w.state.gameState.setMode(Mode::editor);
    w.world.step(1.0f / 60);
    // One cell edge along the grid's x, which the quarter turn points along world -z.
    EXPECT_LT(engine::distance(anchor.transform().position(), Vector3(0.1f, 1, 0.3f - Globals::GridSize)), 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_GT(std::abs(glm::dot(anchor.transform().rotation(), w.grid->transform().rotation())), 0.99999f);
}

namespace {

// A loose one-cube piece in reach of the controllers, with the hover views a piece carries.
struct HoveredPiece : GrabWorld {
    const Vector3 at{0.5f, 1.0f, 0.4f};
    // Must be declared before the piece: LoosePiece writes the grab action through this pointer,
    // and a later declaration would set it back to null after that.
    GrabActionFixedJoint* grab = nullptr;
    PieceView& piece = LoosePiece<GrabActionFixedJoint>(at, &grab);
    engine::SceneObject& edges = piece.object().createChild("Edges");
    PieceHoverColorView& colour = piece.object().addComponent<PieceHoverColorView>();
    PieceHoverEdgeView& outline = piece.object().addComponent<PieceHoverEdgeView>();
    // Its brightness is 0.6, the largest channel, which leaves room for the hover to lighten it
    // before it reaches 1.
    const engine::Color own{0.6f, 0.2f, 0.2f, 1};

    // Connects the hover views to the piece's interactions, then the edge drawer to its parent,
    // and colours the piece once it has its segment. Both hands end up a metre away from the
    // piece, so a test begins unhovered.
    HoveredPiece() {
        colour._interactions = piece._cursorInteractions;
        colour._pieceView = &piece;
        outline._interactions = piece._cursorInteractions;
        outline._grabAction = grab;
        outline._edgeWrapper = &edges;
        piece._segmentEdgeDrawer->_edgesParent = &edges.transform();
        piece._segmentEdgeDrawer->Setup(&piece);
        piece.SetColor(own);
        MoveTo(left, {-0.5f, 1, 0});
        MoveTo(right, {-0.5f, 1, 0});
        frame();
    }
    PieceSegment& segment() { return *(*piece.segments.begin()).value; }
    // Reads the colour set on this one renderer through its property block, since that is where a
    // piece's colour overrides the material.
    engine::Color segmentColour() { return segment().renderer->propertyBlock().getColor("_Color"); }
    // Takes the first edge object and reads its x scale as the thickness. It needs the edge drawer
    // to have been set up, or there is no child to read.
    float edgeThickness() { return edges.transform().child(0)->localScale().x; }
    // Puts the right hand on the piece's centre or back where it started, then runs four frames so
    // that the hover has changed before anything is checked.
    void Hover(bool on) {
        MoveTo(right, on ? at : Vector3(-0.5f, 1, 0));
        frames(4);
    }
};

}  // namespace

// The three cases take different paths: a loose piece keeps its colour, placed cubes get a
// brighter one, and a placed mesh keeps its colour but glows through the emission of its material.
// All of them must return to where they began.
TEST(PieceHoverColorView, APlacedPieceLightsUpWhileHoveredAndALooseOneDoesNot) {
    struct Case {
        const char* what;
        bool placed, mesh;
    };
    for (const Case& c : {Case{"loose cubes", false, false}, Case{"placed cubes", true, false},
                          Case{"placed mesh", true, true}}) {
        HoveredPiece w;
        if (c.mesh) {
            w.piece.setMatName("Wood");  // a piece with a material is drawn as one mesh
            w.piece._meshRenderer = &w.piece.object().addComponent<engine::MeshRenderer>();
            w.piece._meshRenderer->setSharedMaterial(std::make_shared<engine::Material>());
        }
        // Sets the flag alone. No grid takes part, since the colour view depends on whether the
        // piece counts as placed.
        w.piece.setOnGrid(c.placed);
        w.Hover(true);
        ASSERT_TRUE(w.piece._cursorInteractions->IsHovered()) << c.what;
        HSBColor brighter = HSBColor::FromColor(w.own);
        // The b of an HSBColor is brightness, not blue. The expected colour takes the same way
        // through HSB, so hue and saturation stay as they were.
        brighter.b += PieceHoverColorView::HoverBrightness;
        const bool lit = c.placed && !c.mesh;
        EXPECT_TRUE(Same(w.piece.color(), lit ? brighter.ToColor() : w.own)) << c.what;
        // The piece's stored colour and the one on its segment are checked apart: a change to the
        // first that never reached the renderer would not be seen in play.
        EXPECT_TRUE(Same(w.segmentColour(), lit ? brighter.ToColor() : w.own)) << c.what;
        if (c.mesh) {
            EXPECT_TRUE(Same(w.piece._meshRenderer->material()->getColor("_Emission"), {0.05f, 0.05f, 0.05f, 1})) << c.what;
        }
        w.Hover(false);
        ASSERT_FALSE(w.piece._cursorInteractions->IsHovered()) << c.what;
        EXPECT_TRUE(Same(w.piece.color(), w.own)) << c.what;
        EXPECT_TRUE(Same(w.segmentColour(), w.own)) << c.what;
        if (c.mesh) {
            EXPECT_TRUE(Same(w.piece._meshRenderer->material()->getColor("_Emission"), {0, 0, 0, 1})) << c.what;
        }
    }
}

TEST(PieceHoverColorView, APieceLeavingTheGridWhileHoveredTakesItsOwnColourBack) {
    HoveredPiece w;
    w.piece.setOnGrid(true);
    w.Hover(true);
    // Makes sure there is a lit colour to take back; without it the next check would pass for a
    // piece that never lit up.
    ASSERT_FALSE(Same(w.piece.color(), w.own));
    w.piece.setOnGrid(false);
    EXPECT_TRUE(Same(w.piece.color(), w.own));
    // Hovering it again, loose, changes nothing; nor does the hover ending.
    w.Hover(false);
    w.Hover(true);
    EXPECT_TRUE(Same(w.piece.color(), w.own));
}

// Follows the outline through hover, grab, carry and release. Hovering and holding each keep it
// on, so it goes out when neither is true.
TEST(PieceHoverEdgeView, TheOutlineShowsWhileHoveredOrHeld) {
    HoveredPiece w;
    EXPECT_FALSE(w.edges.activeSelf());
    w.Hover(true);
    EXPECT_TRUE(w.edges.activeSelf());
    w.Press(w.right, platform::ControllerControl::IndexTrigger);
    w.frames(2);
    ASSERT_TRUE(w.piece.IsHeld());
    // Carried away from where it was hovered: held still shows it.
    w.MoveTo(w.right, w.at + Vector3(0.2f, 0, 0));
    w.frames(3);
    EXPECT_TRUE(w.edges.activeSelf());
    EXPECT_NEAR(w.edgeThickness(), 0.002f, 1e-7f);  // a controller's grab: no thickness curve
    w.Release(w.right, platform::ControllerControl::IndexTrigger);
    w.frames(2);
    ASSERT_FALSE(w.piece.IsHeld());
    // The piece travelled with the hand, so the hand has to move off it before the outline can be
    // expected to hide.
    w.MoveTo(w.right, {-0.5f, 1, 0});
    w.frames(2);
    EXPECT_FALSE(w.edges.activeSelf());
}

TEST(PieceHoverEdgeView, ATrackedHandsGrabPlaysTheThicknessCurveOncePerGrab) {
    HoveredPiece w;
    w.platform->useHands();
    w.frames(2);
    ASSERT_TRUE(HandTracking::I()->IsActive());
    // The curve falls from 3 to 1 and is stretched over 0.1 s. A value of 3 shows as a thickness
    // of 0.003, 2 as 0.002, and at the end the edge is back at EdgeThickness.
    w.outline._grabAnimation = engine::AnimationCurve::Linear(0, 3, 1, 1);
    w.outline._grabAnimationDuration = 0.1f;
    Tessorin::InteractionData data;
    data.hand = Hand::right;
    // Fires the grab event directly, so the outline reacts without a pinch having to be played
    // through the tracked hand.
    w.grab->FireOnGrab(data);
    EXPECT_NEAR(w.edgeThickness(), 0.003f, 1e-6f);  // the curve's start, in the frame of the grab
    w.frames(3);                                     // 0.05 s in: halfway down the curve
    EXPECT_NEAR(w.edgeThickness(), 0.002f, 1e-4f);
    // Seven frames in all, about 0.117 s, so the 0.1 s curve has run out and must have stopped
    // exactly on its last value.
    w.frames(4);
    EXPECT_FLOAT_EQ(w.edgeThickness(), PieceHoverEdgeView::EdgeThickness);
    // Another hand taking it over is the same grab; a new grab plays the curve again.
    w.segment().SetEdgeThickness(0.002f);
    w.grab->FireOnGrab(data);
    w.frames(2);
    EXPECT_FLOAT_EQ(w.edgeThickness(), 0.002f);
    w.grab->FireOnRelease(data);
    // With a release in between, this is a new grab. Eight frames, about 0.133 s, let the curve
    // finish, which replaces the marker with EdgeThickness.
    w.grab->FireOnGrab(data);
    w.frames(8);
    EXPECT_FLOAT_EQ(w.edgeThickness(), PieceHoverEdgeView::EdgeThickness);
}

TEST(CursorInteractionHaptics, AControllerStartingToHoverALisenerGetsASoftTap) {
    HoveredPiece w;
    CursorInteractionHaptics& haptics = w.piece.object().addComponent<CursorInteractionHaptics>();
    haptics._cursorInteractions = w.piece._cursorInteractions;
    w.frame();
    // Counted after one idle frame, so whatever was recorded during set-up is left out of the
    // comparison.
    const std::size_t before = w.platform->recorded().vibrations.size();
    w.Hover(true);
    w.frames(3);  // hovering on: no more taps
    const auto& v = w.platform->recorded().vibrations;
    // The number of vibration values that make up a tap is left open; what matters is that some
    // arrived and that they all went to the hovering hand.
    ASSERT_GT(v.size(), before);
    for (std::size_t i = before; i < v.size(); ++i) EXPECT_EQ(v[i].side, platform::Side::Right);
    const std::size_t tapped = v.size();
    w.Hover(false);
    EXPECT_EQ(w.platform->recorded().vibrations.size(), tapped);
}

namespace {

// Records calls to Play and swallows the rest, so a snap sent through one of the ready-made taps
// would leave the list empty and fail the test.
struct SnapSounds : ISoundEffects {
    std::vector<std::pair<AudioClipName, EffectOptions>> played;
    void PlaySnapOnGridTap(const Vector3&) override {}
    void PlayGrabPiece(const Vector3&) override {}
    void PlayGridPop(const Vector3&) override {}
    void PlayCollision(const Vector3&, float) override {}
    void PlayHoverTap(const Vector3&) override {}
    void PlayClickTap(const Vector3&) override {}
    void Play(AudioClipName clip, const EffectOptions& options) override { played.emplace_back(clip, options); }
};

}  // namespace

// The easing is 10 at rest and 20 after a snap. The times are chosen so that the second snap falls
// inside the first one's half second and has to restart the wait.
TEST(PuzzleSnapView, ASnapSoundsAndKeepsTheCornersFastUntilHalfASecondAfterTheLastOne) {
    PlayWorld w;
    SnapSounds sounds;
    ISoundEffects::Install(w.world, &sounds);
    engine::SceneObject& plate = w.world.createObject("SnapPlate");
    plate.transform().setPosition({0, 1.1f, 0.4f});
    PuzzleSnapView& view = plate.addComponent<PuzzleSnapView>();
    view.autoPlane = &plate.addComponent<AutoPlane>();
    constexpr float dt = 0.05f;
    w.world.step(dt);
    EXPECT_FLOAT_EQ(view.easing(), 10.0f);
    view.PlaySnapAudio();
    ASSERT_EQ(sounds.played.size(), 1u);
    const EffectOptions& o = sounds.played[0].second;
    EXPECT_EQ(sounds.played[0].first, AudioClipName::SnapOnGrid);
    EXPECT_TRUE(o.spatialized && o.addPitchVariation && o.addPitchShift);
    EXPECT_FLOAT_EQ(o.pitchRange, 0.05f);
    EXPECT_FLOAT_EQ(o.pitchShift, -0.5f);
    EXPECT_FLOAT_EQ(o.volume, 0.55f);
    EXPECT_LT(engine::distance(o.position, Vector3(0, 1.1f, 0.4f)), 1e-6f);
    // The faster easing is in place straight after the call, before another step of the world.
    EXPECT_FLOAT_EQ(view.easing(), 20.0f);
    for (int i = 0; i < 6; ++i) w.world.step(dt);  // 0.3 s
    view.PlaySnapAudio();
    for (int i = 0; i < 8; ++i) w.world.step(dt);  // 0.7 s after the first, 0.4 s after the second
    // Had the first snap's wait still counted, it would have ended at 0.5 s and the easing would
    // be 10 by now.
    EXPECT_FLOAT_EQ(view.easing(), 20.0f);
    for (int i = 0; i < 3; ++i) w.world.step(dt);
    // Three more steps make 0.55 s since the second snap, just past the half second.
    EXPECT_FLOAT_EQ(view.easing(), 10.0f);
    // No snap service has said the puzzle cannot snap: the corners stay closed.
    EXPECT_FLOAT_EQ(view.autoPlane->cornerOffset, 0.0f);
}

namespace {

// The player's two controllers in the scene registry, fingertip stand-ins, a grid and the
// proximity helper.
struct Proximity : GrabWorld {
    Player& player = world.createObject("Player").addComponent<Player>();
    Hands& hands = player.object().addComponent<Hands>();
    engine::Transform* tips[4] = {};  // left index, left thumb, right index, right thumb
    ProximityShaderHelper& helper = world.createObject("Proximity").addComponent<ProximityShaderHelper>();
    // Two separate materials, because the helper has to write its values to the faces and to the
    // edges alike.
    engine::MaterialPtr face = std::make_shared<engine::Material>(), edge = std::make_shared<engine::Material>();

    Proximity() {
        hands.left.controller = left.controller;
        hands.right.controller = right.controller;
        player.hands = &hands;
        engine::SceneObject& finderObject = world.createObject("SceneFinder");
        // The object stays inactive until the finder knows the player, so nothing that runs on
        // activation can meet an empty reference.
        finderObject.setActive(false);
        finderObject.addComponent<SceneFinder>()._player = &player;
        finderObject.setActive(true);
        for (int i = 0; i < 4; ++i) {
            tips[i] = &world.createObject("Tip").transform();
            // The tips stand 0.1 apart at a height of 2, while the controllers are at 1, so a
            // swapped finger or a controller position in the wrong place gives a clear mismatch.
            tips[i]->setPosition({0.1f * static_cast<float>(i), 2, 0});
        }
        helper._leftIndex = tips[0];
        helper._leftThumb = tips[1];
        helper._rightIndex = tips[2];
        helper._rightThumb = tips[3];
        helper._grid = grid;
        helper._grabVolumeFaceMat = face;
        helper._grabVolumeEdgeMat = edge;
        helper.Setup();
        MoveTo(left, {-0.3f, 1, 0});
        MoveTo(right, {0.3f, 1, 0});
        frame();
    }
    static Vector3 Global(const char* name) { return Vector3(engine::Shader::getGlobalVector(name)); }
};

}  // namespace

// Sets one condition at a time on the right hand and leaves the left one free, which also shows
// that the values of the two hands do not mix.
TEST(ProximityShaderHelper, AHandHoldingOrNearAPieceOrCreatingIsNotFree) {
    struct Case {
        const char* what;
        bool piece, nearPiece, creating, puzzle;
        float free, holdingPuzzle;
    };
    for (const Case& c : {Case{"free", false, false, false, false, 1, 0},
                          Case{"holding a piece", true, false, false, false, 0, 0},
                          Case{"within 9 mm of a piece", false, true, false, false, 0, 0},
                          Case{"creating in the editor", false, false, true, false, 0, 0},
                          Case{"holding the puzzle", false, false, false, true, 1, 1}}) {
        Proximity w;
        Tessorin::Controller& c_ = *w.right.controller;
        c_.SetGrabbingPiece(c.piece);
        c_.SetCreating(c.creating);
        c_.SetGrabbingPuzzle(c.puzzle);
        if (c.nearPiece) {
            engine::SceneObject& near = w.world.createObject("NearPiece");
            // The collider stands for a piece through its layer alone; it carries no piece view.
            // Its centre is 12 mm away and half its size is 5 mm, which gives the 7 mm gap, inside
            // the 9 mm limit.
            near.setLayer(w.world.layers().layer("Piece"));
            near.transform().setPosition(w.right.point->position() + Vector3(0.012f, 0, 0));
            near.addComponent<engine::BoxCollider>().setSize(Vector3(0.01f));  // its face 7 mm away
        }
        // Shader globals are shared by all worlds and outlive them, so a frame must run before the
        // reads or they could show the values of the case before.
        w.frame();
        // The value runs against its name: 1 means the hand is free and 0 that it holds, nears or
        // creates a piece. The puzzle value below follows its name, 1 while holding.
        EXPECT_FLOAT_EQ(engine::Shader::getGlobalFloat("_rightHoldingPiece"), c.free) << c.what;
        EXPECT_FLOAT_EQ(engine::Shader::getGlobalFloat("_rightHoldingPuzzle"), c.holdingPuzzle) << c.what;
        EXPECT_FLOAT_EQ(engine::Shader::getGlobalFloat("_leftHoldingPiece"), 1.0f) << c.what;
        EXPECT_FLOAT_EQ(engine::Shader::getGlobalFloat("_leftHoldingPuzzle"), 0.0f) << c.what;
    }
}

// The index tip takes the place of the grab point once hands are tracked, while the thumbs come
// from the tips when controllers are in use.
TEST(ProximityShaderHelper, HandPositionsComeFromTheGrabPointsOrTheTrackedIndexTips) {
    Proximity w;
    auto expectAt = [](const char* name, const Vector3& p, const char* what) {
        EXPECT_LT(engine::distance(Proximity::Global(name), p), 1e-5f) << name << ", " << what;
        // Global drops the fourth component, so it is read here separately; it must be 0.
        EXPECT_FLOAT_EQ(engine::Shader::getGlobalVector(name).w, 0.0f) << name;
    };
    expectAt("_leftHand", w.left.controller->grabAttachPoint->transform().position(), "controllers");
    expectAt("_rightHand", w.right.controller->grabAttachPoint->transform().position(), "controllers");
    expectAt("_leftThumb", w.tips[1]->position(), "controllers");
    expectAt("_rightThumb", w.tips[3]->position(), "controllers");
    EXPECT_FLOAT_EQ(w.face->getFloat("_ShowAdditionalFingers"), 0.0f);
    w.platform->useHands();
    // Gives the switch from controllers to hands time to reach the helper before the values are
    // read.
    w.frames(2);
    expectAt("_leftHand", w.tips[0]->position(), "tracked hands");
    expectAt("_rightHand", w.tips[2]->position(), "tracked hands");
    EXPECT_FLOAT_EQ(w.face->getFloat("_ShowAdditionalFingers"), 1.0f);
    EXPECT_FLOAT_EQ(w.edge->getFloat("_ShowAdditionalFingers"), 1.0f);
}

// One case has all three conditions and each of the others drops a different one, so a condition
// the helper ignored would fail its own case.
TEST(ProximityShaderHelper, TheGrabVolumeShowsOnceTheIntroIsDoneMovingIsAllowedAndTheGridHasCells) {
    struct Case {
        const char* what;
        bool intro, transform, cells;
        float visible;
    };
    for (const Case& c : {Case{"all three", true, true, true, 1}, Case{"intro not done", false, true, true, 0},
                          Case{"moving the puzzle off", true, false, true, 0}, Case{"no cells", true, true, false, 0}}) {
        Proximity w;
        w.state.tutorialModel.setIntroStepsCompleted(c.intro);
        w.state.input.setTransformEnabled(c.transform);
        // The grid starts without cells, so leaving this out is what makes the last case.
        if (c.cells) w.grid->AddCellAtCoordinate({0, 0, 0}, false);
        w.frame();
        EXPECT_FLOAT_EQ(w.face->getFloat("_visible"), c.visible) << c.what;
        EXPECT_FLOAT_EQ(w.edge->getFloat("_visible"), c.visible) << c.what;
    }
}
