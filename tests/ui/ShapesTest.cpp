// Self-sizing shapes: the box of a button from its rectangle, the plane's corners, the
// frame drawn twice, the proximity sizer's factor and the scale remapping.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "input/Controller.h"
#include "interaction/AutoCube.h"
#include "interaction/AutoPlane.h"
#include "ui/shapes/AutoCubeUi.h"
#include "ui/shapes/Borders.h"
#include "ui/shapes/ProximityCubeSizer.h"
#include "ui/shapes/ShapeHelpers.h"

using engine::Vector3;

namespace {

// Gives the parent n children named "Line" and returns their transforms in creation order, so an
// index in the list is also the order in which the lines were made.
ShapeLines::Lines makeLines(engine::SceneObject& parent, int n) {
    ShapeLines::Lines lines;
    for (int i = 0; i < n; ++i) lines.emplace_back(&parent.createChild("Line").transform());
    return lines;
}

}  // namespace

TEST(AutoCubeUi, ExtrudesItsRectangleTowardsTheViewer) {
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("Button");
    o.addComponent<engine::RectTransform>().setSizeDelta({200, 100});
    // The fields are filled in before the first step, so the component's first frame already sees
    // the body, the collider and all twelve lines.
    auto& cube = o.addComponent<AutoCubeUi>();
    cube.autoheight = true;
    cube.cube = &o.createChild("Body").transform();
    cube.collider = &o.addComponent<engine::BoxCollider>();
    cube.borderlines = makeLines(o, 12);
    world.step(0.02f);
    EXPECT_EQ(cube.GetHeight(), 100.f);
    // Each side of the box is scaled by 50: 200 gives 10000, and the 100 of the rectangle and the
    // 100 of depth give 5000 each.
    EXPECT_EQ(cube.cube->localScale(), Vector3(10000, 5000, 5000));
    // The viewer is on the negative z side: a depth of 100 centred at -50 runs from the
    // rectangle's plane at 0 to the front face at -100.
    EXPECT_EQ(cube.cube->localPosition(), Vector3(0, 0, -50));
    EXPECT_EQ(cube.collider->size(), Vector3(200, 100, 115));
    // A depth of 115 centred at -52.5 spans z from 5 to -110, so the collider reaches 5 behind the
    // rectangle and 10 beyond the front face.
    EXPECT_EQ(cube.collider->center(), Vector3(0, 0, -52.5f));
    EXPECT_EQ(cube.borderlines[4]->localPosition(), Vector3(-100, 50, -100));  // the front halo
    EXPECT_EQ(cube.borderlines[8]->localScale(), Vector3(100, 400, 400));     // an edge, H long
    EXPECT_EQ(cube.GetSize(), Vector3(200, 100, 100));
    // x and z become the rectangle's width and height. No step follows, so SetSize has to write
    // the rectangle at once.
    cube.SetSize({60, 0, 30});
    EXPECT_EQ(o.getComponent<engine::RectTransform>()->size(), engine::Vector2(60, 30));
}

TEST(AutoPlane, ShowsItsCornersOnlyFromTheirMinimumOffset) {
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("Plane");
    auto& plane = o.addComponent<AutoPlane>();
    plane.positionCorners = true;
    for (auto& c : plane.corners) c = &o.createChild("Corner").transform();
    // Just under the 0.002 limit. The second half sets exactly 0.002 and expects the corners to
    // show, so the limit itself counts as enough.
    plane.cornerOffset = 0.0019f;
    world.step(0.02f);
    EXPECT_FALSE(plane.corners[0]->object().activeSelf());
    plane.cornerOffset = 0.002f;
    world.step(0.02f);
    EXPECT_TRUE(plane.corners[0]->object().activeSelf());
    // 0.102 is 0.1 from the plane's default size plus the corner offset of 0.002.
    EXPECT_NEAR(plane.corners[2]->localPosition().x, 0.102f, 1e-6f);
}

TEST(Border, DrawnTwiceLeavesEightLinesAndLaysOutTheLastFour) {
    engine::World& world = engine::World::current();
    // The template must be registered before the lookup below, whose result is dereferenced
    // without a check.
    world.templates().add("Line", [](engine::SceneObject& root) { root.transform().setLocalScale({1, 0.4f, 0.4f}); });
    engine::SceneObject& o = world.createObject("Panel");
    o.addComponent<engine::RectTransform>().setSizeDelta({300, 100});
    auto& border = o.addComponent<Border>();
    border.lineTemplate = *world.templates().find("Line");
    // Only the first padding value is set. It raises the top line from 50 to 60 and lengthens the
    // side line from 100 to 110, while x stays at half the width, -150.
    border.padding = {10, 0, 0, 0};
    border.DrawBorder();
    border.DrawBorder();
    world.step(0.02f);
    // Each draw adds four lines and the second removes none, hence eight children.
    EXPECT_EQ(o.transform().childCount(), 8u);
    EXPECT_FLOAT_EQ(border.s, 400.f);
    EXPECT_EQ(border.borderlines[0]->localPosition(), Vector3(-150, 60, 0));
    EXPECT_EQ(border.borderlines[2]->localScale(), Vector3(110, 400, 400));
    EXPECT_EQ(o.transform().child(0)->localScale(), Vector3(1, 0.4f, 0.4f));  // the first four stay as made
}

TEST(ProximityCubeSizer, GrowsWithTheNearerControllerThatIsFree) {
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("CubeButton");
    auto& cube = o.addComponent<AutoCube>();
    auto& sizer = o.addComponent<ProximityCubeSizer>();
    sizer._proximityScale = true;
    // The controller's own transform serves as its interaction point, so moving the object later
    // in the test moves the point that is measured.
    const auto controller = [&](const char* name, float distance) {
        engine::SceneObject& c = world.createObject(name);
        auto& ctl = c.addComponent<Tessorin::Controller>();
        ctl.interactionPointHt = &c.transform();
        c.transform().setPosition({distance, 0, 0});
        return &ctl;
    };
    sizer._left = controller("Left", 0.045f);
    sizer._right = controller("Right", 0.2f);
    sizer.Setup();
    // The left controller at 0.045 decides the factor; the right one at 0.2 is too far away to add
    // anything.
    EXPECT_NEAR(sizer.DistanceFactor(), 0.5f, 1e-4f);
    // 200 steps of 0.02 s are four seconds, long enough for the size to settle within the
    // tolerance.
    for (int i = 0; i < 200; ++i) world.step(0.02f);
    EXPECT_NEAR(cube.size.x, 0.0135f, 1e-5f);
    sizer._left->SetGrabbingPiece(true);  // only the other one counts
    EXPECT_EQ(sizer.DistanceFactor(), 0.f);
    sizer._right->transform().setPosition({0.03f, 0, 0});
    EXPECT_EQ(sizer.DistanceFactor(), 1.f);
    // Creating rules a controller out just as grabbing does. With both busy the factor is 0,
    // although the right one is still at 0.03.
    sizer._right->SetCreating(true);
    EXPECT_EQ(sizer.DistanceFactor(), 0.f);
    // The big state sets the target factor to 1 at once, without a step and with no free
    // controller near.
    sizer.SetSizeState(SizeState::big);
    EXPECT_EQ(sizer._targetFactor, 1.f);
}

TEST(LocalScaleToAutoCubeSize, SwapsYAndZ) {
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("Scaler");
    auto& remap = o.addComponent<LocalScaleToAutoCubeSize>();
    engine::SceneObject& target = world.createObject("Target");
    target.transform().setLocalScale({1, 2, 3});
    remap._target = &target.transform();
    remap._cube = &world.createObject("Cube").addComponent<AutoCube>();
    world.step(0.02f);
    EXPECT_EQ(remap._cube->size, Vector3(1, 3, 2));
}
