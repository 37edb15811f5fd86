// The grid outline: how many dots, lines and faces a shape shows, how neighbours are
// redrawn when cells come and go, and how the style reaches what is drawn.
#include <gtest/gtest.h>

#include <vector>

#include "PlayWorld.h"
#include "core/base/Globals.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "play/ActiveLevelService.h"
#include "play/GridDrawer.h"

namespace {

using engine::Vector3;
using engine::Vector3Int;

// A grid with its drawer attached before any cell exists, so whatever is drawn comes from cells
// added or removed later. The number of children under each parent is taken as the number of items
// shown, which means an item that is taken away must also leave its parent.
struct Outline : PlayWorld {
    State& state = world.services().get<State>();  // State::instance()
    GridDrawer* drawer = nullptr;
    engine::Transform *dots, *lines, *faces;

    Outline() {
        engine::SceneObject& o = world.createObject("GridDrawer");
        drawer = &o.addComponent<GridDrawer>();
        drawer->_grid = grid;
        // The parents are children of the grid's object, so the local positions of dots, lines and
        // faces can be compared with those of the cells.
        drawer->_dotParent = dots = &grid->object().createChild("Dots").transform();
        drawer->_lineParent = lines = &grid->object().createChild("Lines").transform();
        drawer->_faceParent = faces = &grid->object().createChild("Faces").transform();
        // Setup comes after the grid and the three parents are assigned, and before the first cell
        // is added.
        drawer->Setup();
    }

    struct Counts {
        std::size_t dots, lines, faces;
        bool operator==(const Counts&) const = default;
    };
    Counts counts() const { return {dots->childCount(), lines->childCount(), faces->childCount()}; }
    void add(std::initializer_list<Vector3Int> coords) {
        for (Vector3Int c : coords) grid->AddCellAtCoordinate(c, false);
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Outline. A failed comparison then prints the three counts in words.
void PrintTo(const Outline::Counts& c, std::ostream* os) {
    *os << c.dots << " dots, " << c.lines << " lines, " << c.faces << " faces";
}

// Faces are six per cell less two for each touching pair: the slab has 24 - 8 = 16. Its lines are
// 8 round the front, 8 round the back and 4 at the corners, 20 in all. Its two dots are the centre
// points of front and back.
TEST(GridOutline, ShapesShowTheirOuterAndConcaveEdgesFacesAndInnerDots) {
    const struct {
        const char* shape;
        std::vector<Vector3Int> cells;
        Outline::Counts expected;
    } cases[] = {
        {"one cell", {{0, 0, 0}}, {0, 12, 6}},
        {"two side by side", {{0, 0, 0}, {1, 0, 0}}, {0, 16, 10}},
        {"a 2x2x1 slab", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {2, 20, 16}},
        // 8 on each arm, 5 outer ones at the corner cell and the concave edge there.
        {"an L of three", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 22, 14}},
        // The centre of each of the six faces and the point inside.
        {"a 2x2x2 cube", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}},
         {7, 24, 24}},
    };
    for (const auto& c : cases) {
        Outline o;
        for (Vector3Int cell : c.cells) o.grid->AddCellAtCoordinate(cell, false);
        EXPECT_EQ(o.counts(), c.expected) << c.shape;
    }
}

TEST(GridOutline, TheConcaveEdgeOfAnLBelongsToTheCornerCellOnly) {
    Outline o;
    // The corner cell goes in last, so both arms are first drawn as single cells and must give up
    // lines when it arrives. The result, 6 + 8 + 8, is the 22 lines expected of an L.
    o.add({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    GridCell* corner = o.grid->GetCellAtPos(Vector3(0));
    GridCell* arm = o.grid->GetCellAtPos(Vector3(Globals::GridSize, 0, 0));
    EXPECT_EQ(corner->LineCount(), 6u);  // 5 outer edges and the concave one
    EXPECT_EQ(arm->LineCount(), 8u);
}

TEST(GridOutline, RemovingTheMiddleOfARowRedrawsTheEndsAsSingleCells) {
    Outline o;
    o.add({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // Each end shows 8 lines and the middle 4, which makes 20. Two touching pairs hide four of the
    // 18 faces.
    EXPECT_EQ(o.counts(), (Outline::Counts{0, 20, 14}));
    o.grid->RemoveCellAtCoordinate({1, 0, 0});
    EXPECT_EQ(o.counts(), (Outline::Counts{0, 24, 12}));
    // Totals alone could hide a line credited to the wrong cell, so each remaining cell is checked
    // for a full set of its own.
    for (auto [key, cell] : o.grid->cells) {
        EXPECT_EQ(cell->LineCount(), 12u);
        EXPECT_EQ(cell->FaceCount(), 6u);
    }
    o.grid->Clear();
    EXPECT_EQ(o.counts(), (Outline::Counts{0, 0, 0}));
}

TEST(GridOutline, ASharedDotIsSpawnedOnceAndComesBackFromANeighbourWhenItsOwnerGoes) {
    Outline o;
    o.add({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // Half a cell along each axis from the first cell's centre, in the grid's local space. All
    // four cells of the slab meet at this point.
    const Vector3 centre(Globals::GridSize / 2, Globals::GridSize / 2, Globals::GridSize / 2);
    EXPECT_TRUE(o.pools->Dots->HasObjectInPos(centre, PoolSpace::Self));
    // A second slab behind makes a cube: the front dot now lies inside, surrounded on all sides.
    o.add({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(o.counts().dots, 7u);
    // The cells leave one at a time, so the outline passes through several uneven shapes. It must
    // still end exactly as the slab first looked, with no dot lost or doubled.
    o.grid->RemoveCellAtCoordinate({0, 0, 1});
    o.grid->RemoveCellAtCoordinate({1, 0, 1});
    o.grid->RemoveCellAtCoordinate({0, 1, 1});
    o.grid->RemoveCellAtCoordinate({1, 1, 1});
    EXPECT_EQ(o.counts(), (Outline::Counts{2, 20, 16}));
}

TEST(GridOutline, EdgeWidthRescalesDrawnLinesAndFaceOffsetOnlyLaterFaces) {
    Outline o;
    o.add({{0, 0, 0}});
    engine::Transform* line = o.lines->child(0);
    // A line's length lies in its y scale and its thickness in x and z. A new edge width may
    // change only the latter two.
    const float length = line->localScale().y;
    EXPECT_FLOAT_EQ(line->localScale().x, 0.002f);
    o.state.activeLevel.gridStyle.setEdgeWidth(0.004f);
    EXPECT_FLOAT_EQ(line->localScale().x, 0.004f);
    EXPECT_FLOAT_EQ(line->localScale().z, 0.004f);
    EXPECT_FLOAT_EQ(line->localScale().y, length);
    o.state.activeLevel.gridStyle.setDotSize(0.003f);

    // Finds the face on the cell's +x side and returns its distance from the cell's centre, or 0
    // if there is none. Faces of other cells and sides fail the test on y and z, and the opposite
    // face has a negative x.
    auto faceAtPlusX = [&](GridCell* cell) {
        for (std::size_t i = 0; i < o.faces->childCount(); ++i) {
            const Vector3 p = o.faces->child(i)->localPosition() - cell->transform().localPosition();
            if (p.x > 0.001f && std::abs(p.y) + std::abs(p.z) < 1e-6f) return p.x;
        }
        return 0.0f;
    };
    GridCell* first = o.grid->GetCellAtPos(Vector3(0));
    EXPECT_NEAR(faceAtPlusX(first), 0.015f - 0.001f, 1e-6f);
    o.state.activeLevel.gridStyle.setFaceOffset(0.005f);
    EXPECT_NEAR(faceAtPlusX(first), 0.014f, 1e-6f);  // drawn faces stay
    // This cell touches no other, so its +x face is sure to be drawn, now with the new offset:
    // 0.015 - 0.005 = 0.010.
    GridCell* later = o.grid->AddCellAtCoordinate({0, 5, 0}, false);
    EXPECT_NEAR(faceAtPlusX(later), 0.010f, 1e-6f);
    o.grid->AddCellAtCoordinate({2, 2, 2}, false);  // dots drawn later take the new size too
    for (std::size_t i = 0; i < o.dots->childCount(); ++i) EXPECT_FLOAT_EQ(o.dots->child(i)->localScale().x, 0.003f);
}

TEST(GridOutline, LinesRunAlongTheirEdgeAndFacesLookIntoTheirCell) {
    Outline o;
    o.add({{0, 0, 0}});
    for (std::size_t i = 0; i < o.lines->childCount(); ++i) {
        engine::Transform* line = o.lines->child(i);
        const Vector3 p = line->localPosition();
        const Vector3 up = line->up();
        // The midpoint lies on the edge's axis at 0; the line points along that axis.
        const int axis = std::abs(p.x) < 1e-6f ? 0 : std::abs(p.y) < 1e-6f ? 1 : 2;
        // The line may point either way along its edge, hence the absolute value. An edge with its
        // midpoint at (0, 0.015, 0.015) runs along x and needs an up of plus or minus x.
        EXPECT_NEAR(std::abs(up[axis]), 1.0f, 1e-5f) << i;
    }
    for (std::size_t i = 0; i < o.faces->childCount(); ++i) {
        engine::Transform* face = o.faces->child(i);
        // The cell sits at the origin, so a face's local position is also its offset from the
        // centre, 0.014 long. A unit forward that looks inward gives about -0.014.
        EXPECT_LT(glm::dot(face->forward(), face->localPosition()), -0.01f) << i;  // forward points to the centre
    }
}

TEST(GridOutline, HiddenOutlineKeepsDrawingIntoItsHiddenParents) {
    Outline o;
    o.drawer->SetGridVisibility(false);
    // The cell is added while the outline is hidden. Its 12 lines must be there already, so that
    // showing the outline needs no redraw.
    o.add({{0, 0, 0}});
    EXPECT_FALSE(o.lines->object().activeInHierarchy());
    EXPECT_EQ(o.counts().lines, 12u);
    o.drawer->SetGridVisibility(true);
    EXPECT_TRUE(o.lines->child(0)->object().activeInHierarchy());
}

TEST(GridStyleCommands, StyleCommandsSetTheActiveStyleAndEqualValuesFireNothing) {
    Outline o;
    ActiveLevelService service(nullptr, o.grid, o.state);
    int events = 0;
    GridStyle& style = o.state.activeLevel.gridStyle;
    // One counter serves all four events, so the totals below also catch an event fired for a
    // value that did not change.
    for (engine::Event<>* e : {&style.OnEdgeWidthChanged, &style.OnDotSizeChanged, &style.OnFaceOffsetChanged,
                               &style.OnShowGridOnSolvedChanged})
        e->subscribe([&] { ++events; });
    Dispatcher::Dispatch(SetGridStyleAction(0.002f, 0.001f, 0.001f));  // the defaults
    EXPECT_EQ(events, 0);
    // Edge width and face offset change while the dot size stays at 0.001, so two events fire and
    // not three.
    Dispatcher::Dispatch(SetGridStyleAction(0.003f, 0.001f, 0.002f));
    EXPECT_EQ(events, 2);
    EXPECT_FLOAT_EQ(style.edgeWidth(), 0.003f);
    EXPECT_FLOAT_EQ(style.faceOffset(), 0.002f);
    Dispatcher::Dispatch(SetGridVisibleOnSolveAction(false));
    EXPECT_FALSE(style.showGridOnSolved());
    EXPECT_EQ(events, 3);
}

}  // namespace
