// Whether a hand may take hold of the whole puzzle: only inside the detection volume and
// only when no piece claims the hand (near, held, or aimed at by a pinch); and the three
// volumes: the grab sphere with its view, the puzzle-layer point test and the trigger box
// that follows the loaded bounds in play and the built cells in the editor.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GrabWorld.h"
#include "LevelWorld.h"
#include "core/base/Globals.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "input/FingerTips.h"
#include "interaction/AutoCube.h"
#include "play/FingerGrabber.h"
#include "play/PuzzleDetection.h"
#include "play/PuzzleDetectionViews.h"

namespace {

using engine::Vector3;
constexpr float G = Globals::GridSize;
constexpr float Margin = Globals::PuzzleBoundsMargin;

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return engine::distance(a, b) < eps; }

// The grab sphere about a grid centre at (0, 1, 0.5): no loaded puzzle, so its radius is
// the margin alone, one that floats hold exactly.
struct DetectionWorld : GrabWorld {
    engine::Transform& center = world.createObject("GridCenter").transform();
    PuzzleDetectionBoundingSphere& detection = world.createObject("Detection").addComponent<PuzzleDetectionBoundingSphere>();

    DetectionWorld() {
        center.setPosition({0, 1, 0.5f});
        detection._left = left.controller;
        detection._right = right.controller;
        detection._gridCenter = &center;
        detection._margin = 0.0625f;
    }
    // Gives the left hand fingertips, with a finger grabber when asked.
    Tessorin::FingerGrabber* Fingertips(bool withGrabber) {
        engine::SceneObject& o = world.createObject("LeftTips");
        left.controller->fingerTips = &o.addComponent<FingerTips>();
        Tessorin::FingerGrabber* grabber = withGrabber ? &o.createChild("Grabber").addComponent<Tessorin::FingerGrabber>() : nullptr;
        frame();  // the fingertips find their grabber
        return grabber;
    }
};

}  // namespace

TEST(PuzzleDetection, PiecesComeFirstAPinchAimedAtOneRefusesThePuzzleAndOneAwayFromThemTakesIt) {
    struct Case {
        std::string name;
        std::function<void(DetectionWorld&)> arrange;
        bool grabbable;
    };
    const Vector3 inside{0, 1, 0.5f + 0.06f};
    const Case cases[] = {
        {"inside, no fingertips", [](DetectionWorld&) {}, true},
        {"exactly at the radius", [](DetectionWorld& w) { w.left.point->setPosition({0, 1, 0.5625f}); }, false},
        {"holding a piece", [](DetectionWorld& w) { w.left.controller->SetGrabbingPiece(true); }, false},
        {"fingertips without a finger grabber", [](DetectionWorld& w) { w.Fingertips(false); }, true},
        {"a pinch aimed at no piece", [](DetectionWorld& w) { w.Fingertips(true); }, true},
        {"a pinch aimed at a piece",
         [](DetectionWorld& w) {
             Tessorin::FingerGrabber* grabber = w.Fingertips(true);
             // Out of the hand's reach: only the pinch's aim names it.
             grabber->closestPiece = &w.LoosePiece<GrabActionFixedJoint>({1, 1, 1});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetectionWorld w;
        w.left.point->setPosition(inside);
        c.arrange(w);
        EXPECT_EQ(w.detection.OverGrabbablePuzzle(Hand::left), c.grabbable);
        EXPECT_FALSE(w.detection.OverGrabbablePuzzle(Hand::right));  // at the origin, far off
    }
}

TEST(PuzzleDetection, TheSphereViewMatchesTheGrabSphere) {
    DetectionWorld w;
    PuzzleDetectionBoundingSphereView& view = w.world.createObject("SphereView").addComponent<PuzzleDetectionBoundingSphereView>();
    view._bounds = &w.detection;
    view._gridCenter = &w.center;
    w.frame();
    EXPECT_TRUE(Near(view.transform().position(), w.center.position()));
    EXPECT_TRUE(Near(view.transform().localScale(), Vector3(2 * 0.0625f)));
}

TEST(PuzzleDetection, TheGridCellsTestFindsAColliderOnThePuzzleLayersAtThePoint) {
    GrabWorld w;
    w.world.layers().setName(20, "PuzzleBounds");
    PuzzleDetectionGridCells& cells = w.world.createObject("Detection").addComponent<PuzzleDetectionGridCells>();
    cells._puzzleLayers = w.world.layers().mask({"PuzzleBounds"});
    engine::SceneObject& cell = w.world.createObject("Cell");
    cell.transform().setPosition({0, 1, 0});
    cell.addComponent<engine::BoxCollider>().setSize(Vector3(G));
    w.frame();
    EXPECT_FALSE(cells.OverPuzzle({0, 1, 0}));  // not on a puzzle layer
    cell.setLayer(20);
    w.frame();
    EXPECT_TRUE(cells.OverPuzzle({0, 1, 0.014f}));
    EXPECT_FALSE(cells.OverPuzzle({0, 1, 0.017f}));
}

TEST(PuzzleDetection, TheBoxTakesTheLoadedBoundsInPlayAndFollowsTheBuiltCellsInTheEditor) {
    LevelWorld w;
    w.world.layers().setName(20, "PuzzleBounds");
    engine::SceneObject& holder = w.world.createObject("Detection");
    holder.setActive(false);
    PuzzleDetectionBoundingBox& box = holder.addComponent<PuzzleDetectionBoundingBox>();
    box._puzzleLayers = w.world.layers().mask({"PuzzleBounds"});
    box._puzzlePosition = w.position;
    box._gridCenter = &w.puzzleCenter.transform();
    box._grid = w.grid;
    engine::SceneObject& trigger = w.world.createObject("BoundsTrigger");
    trigger.setLayer(20);
    trigger.addComponent<engine::BoxCollider>().setTrigger(true);
    box._boundsTrigger = &trigger.transform();
    box._cube = &w.world.createObject("Outline").addComponent<AutoCube>();
    holder.setActive(true);
    w.puzzleCenter.transform().setRotation(engine::euler(0, 30, 0));
    for (int x = 0; x < 3; ++x) w.grid->AddCellAtCoordinate({x, 0, 0}, false);
    w.position->SetLoadedLocalBounds(engine::Bounds::fromCenterSize({}, {2 * G, 3 * G, 4 * G}));
    w.frames(2);

    const Vector3 size = Vector3(2 * G, 3 * G, 4 * G) + Vector3(Margin);
    EXPECT_TRUE(Near(trigger.transform().localScale(), size));
    EXPECT_TRUE(Near(trigger.transform().position(), w.puzzleCenter.transform().position()));
    // The outline is x wide, z high, y deep, in the trigger's pose.
    EXPECT_TRUE(Near(box._cube->size, {size.x, size.z, size.y}));
    EXPECT_TRUE(Near(box._cube->transform().position(), trigger.transform().position()));
    const Vector3 c = w.puzzleCenter.transform().position();
    const Vector3 up = w.puzzleCenter.transform().up();
    EXPECT_TRUE(box.OverPuzzle(c + up * (size.y / 2 - 0.002f)));
    EXPECT_FALSE(box.OverPuzzle(c + up * (size.y / 2 + 0.002f)));

    // In the editor the box takes the built cells; a cell added grows it after its frame.
    w.state.gameState.setMode(Mode::editor);
    w.frames(2);
    EXPECT_TRUE(Near(trigger.transform().localScale(), Vector3(3 * G, G, G) + Vector3(Margin)));
    w.grid->AddCellAtCoordinate({0, 1, 0}, false);
    w.frames(2);
    EXPECT_TRUE(Near(trigger.transform().localScale(), Vector3(3 * G, 2 * G, G) + Vector3(Margin)));
    EXPECT_TRUE(Near(trigger.transform().position(), w.position->GetBoundsCenter(false)));
    // Back in play: the loaded bounds again.
    w.state.gameState.setMode(Mode::puzzle);
    w.frames(1);
    EXPECT_TRUE(Near(trigger.transform().localScale(), size));
}
