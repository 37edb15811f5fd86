// Whether the two tracked hands overlap on screen: strict overlap of their projected
// rectangles, published only while hands are tracked and a rig camera exists.
#include <gtest/gtest.h>

#include "InputWorld.h"
#include "core/framework/SceneFinder.h"
#include "core/state/GameState.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "input/HandOverlapService.h"
#include "input/Player.h"

namespace {

using engine::Vector3;

// A renderer that is only a box.
struct BoxRenderer : engine::Renderer {
    engine::Bounds box;
    engine::Bounds bounds() const override { return box; }
    const engine::Mesh* meshToDraw() override { return nullptr; }
};

struct OverlapWorld : test::InputWorld {
    GameState gameState;
    Player& player = world.createObject("Player").addComponent<Player>();
    engine::Camera& camera = world.createObject("Head").addComponent<engine::Camera>();
    BoxRenderer& left = world.createObject("LeftHand").addComponent<BoxRenderer>();
    BoxRenderer& right = world.createObject("RightHand").addComponent<BoxRenderer>();
    HandOverlapService& service = world.createObject("HandOverlap").addComponent<HandOverlapService>();

    OverlapWorld() {
        world.createObject("SceneFinder").addComponent<SceneFinder>()._player = &player;
        camera.orthographic = true;
        camera.orthographicSize = 1.0f;
        player.cameraRig.camera = &camera;
        service._leftHand = &left;
        service._rightHand = &right;
        service.Setup(&gameState);
        sim->useHands();
    }
    // Hands as boxes one metre in front of the camera; the service projects half of each
    // box's half-size, so these boxes of 0.8 cover 0.2 either side of their centres.
    void Place(float leftX, float rightX, float y = 0.0f) {
        left.box = engine::Bounds::fromCenterSize({leftX, 0, 1}, Vector3(0.8f));
        right.box = engine::Bounds::fromCenterSize({rightX, y, 1}, Vector3(0.8f));
    }
};

TEST(HandOverlap, OnlyRectanglesThatShareMoreThanAnEdgeOverlap) {
    struct Case {
        const char* what;
        float leftX, rightX, rightY;
        bool overlapping;
    } cases[] = {
        {"one over the other", 0.0f, 0.1f, 0.0f, true},
        {"right hand crossed to the left", 0.1f, -0.15f, 0.0f, true},
        {"side by side, touching only at an edge", -0.2f, 0.2f, 0.0f, false},
        {"apart", -0.5f, 0.5f, 0.0f, false},
        {"level in x, touching only at an edge in y", 0.0f, 0.0f, 0.4f, false},
        {"level in x, overlapping in y", 0.0f, 0.0f, 0.3f, true},
    };
    for (const Case& c : cases) {
        OverlapWorld w;
        w.gameState.setHandsOverlapping(!c.overlapping);
        w.Place(c.leftX, c.rightX, c.rightY);
        w.frame();
        EXPECT_EQ(w.gameState.handsOverlapping(), c.overlapping) << c.what;
        EXPECT_GT(w.service.leftRect().width, 0.0f) << c.what;
    }
}

TEST(HandOverlap, WithControllersOrWithoutACameraTheFlagKeepsItsLastValue) {
    OverlapWorld w;
    w.Place(0.0f, 0.1f);
    w.frame();
    ASSERT_TRUE(w.gameState.handsOverlapping());
    int changes = 0;
    w.gameState.onHandsOverlappingChanged.subscribe([&](bool) { ++changes; });

    w.Place(-0.5f, 0.5f);
    w.sim->useControllers();
    w.frames(2);
    EXPECT_TRUE(w.gameState.handsOverlapping());

    w.sim->useHands();
    w.player.cameraRig.camera = nullptr;
    w.frames(2);
    EXPECT_TRUE(w.gameState.handsOverlapping());
    EXPECT_EQ(changes, 0);

    w.player.cameraRig.camera = &w.camera;
    w.frames(2);
    EXPECT_FALSE(w.gameState.handsOverlapping());
    EXPECT_EQ(changes, 1);  // fired once, on the change only
}

}  // namespace
