// The desktop mock build in a window on a real (virtual) X display: SDL mouse events,
// through the desktop driver, move the mock hand that carries the rig's right hand, and
// the right mouse button grabs the piece under the mouse. Where no display exists the
// test skips, saying so; under CI that is a failure instead.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/puzzle/Piece.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "input/Controller.h"
#include "input/MockHandMover.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"
#include "tests/core/StartupWorld.h"
#include "tests/platform_desktop/SdlEvents.h"

namespace {

constexpr float kDt = 1.0f / 72;

class DesktopMock : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        window = engine::Window::open("test", 320, 240, why);
        if (!window) {
            if (std::getenv("CI")) FAIL() << "No window under CI: " << why;
            GTEST_SKIP() << "No display here, so no window: " << why;
        }
        game = std::make_unique<StartupWorld>([](::Setup&) {}, true);
        driver = std::make_unique<platform::DesktopDriver>(game->world, *window);
        for (int i = 0; i < 720 && !game->finished(); ++i) frame();
        ASSERT_TRUE(game->finished());
    }
    void TearDown() override {
        driver.reset();
        game.reset();
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The mouse to where `world` shows on the screen (SDL counts rows from the top).
    void mouseOver(const engine::Vector3& world) {
        const engine::Vector3 screen = game->player->cameraRig.camera->worldToScreenPoint(world);
        lastX = static_cast<int>(screen.x);
        lastY = window->height() - static_cast<int>(screen.y);
        push(tess::MouseMotionEvent(window->id(), lastX, lastY));
    }
    void rightButton(bool down) { push(tess::MouseButtonEvent(window->id(), SDL_BUTTON_RIGHT, down, lastX, lastY)); }
    void frame() {
        driver->pump();
        platform::installed<platform::HeadsetBackend>().update(kDt);
        game->world.step(kDt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    engine::TempPersistentData data;  // never the player's own data folder
    platform::SimulatedPlatform sim;
    engine::log::Capture quiet;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<StartupWorld> game;
    std::unique_ptr<platform::DesktopDriver> driver;
    int lastX = 0, lastY = 0;
};

}  // namespace

TEST_F(DesktopMock, TheMouseMovesTheRightHandOntoAPieceAndTheRightButtonGrabsIt) {
    // A loose piece of three cells in a row, half a metre ahead of the head, off the grid.
    Grid& grid = *game->setup->_grid;
    grid.AddCellAtCoordinate({0, 0, 0}, false);
    Tessorin::Piece model;
    model.localRot = engine::kIdentity;
    PieceView& piece = *game->setup->_pieceCollection->CreatePiece(model, false, false);
    for (int z = 0; z < 3; ++z) piece.AddSegment(engine::Vector3(0, 0, 0.03f * z), {0, 0, z}, false);
    const engine::Transform& head = *game->player->cameraRig.head;
    const engine::Vector3 at = head.position() + head.forward() * 0.5f + head.right() * 0.08f;
    piece.PositionPiece(at);
    frames(2);

    MockHandMover& mover = *game->world.findObjectOfType<MockHandMover>();
    Tessorin::Controller& right = *game->player->hands->GetHand(Hand::right).controller;
    ASSERT_EQ(game->player->hands->GetHand(Hand::right).handRoot->parent(), &mover.transform());

    const engine::Vector3 target = piece.segmentParent->child(0)->position();
    mouseOver(target);
    frames(3);
    // On the piece's near side, on the line from the head through the mouse.
    const engine::Vector3 toTarget = engine::normalized(target - head.position());
    const engine::Vector3 hand = mover.transform().position();
    EXPECT_NEAR(glm::length(glm::cross(hand - head.position(), toTarget)), 0.0f, 0.01f);
    EXPECT_LT(engine::distance(hand, target), 0.05f);
    EXPECT_NEAR(glm::dot(mover.transform().forward(), toTarget), 1.0f, 1e-3f);
    EXPECT_FALSE(piece.IsHeld());

    rightButton(true);
    frames(2);
    EXPECT_TRUE(piece.IsHeld());
    EXPECT_TRUE(right.IsGrabbingPiece());
    rightButton(false);
    frames(2);
    EXPECT_FALSE(piece.IsHeld());
}
