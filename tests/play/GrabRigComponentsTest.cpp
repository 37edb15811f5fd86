// The grab rig's small components: the large grab collider follows the menu, a body moves
// only along its own forward axis, and a release raises a flag for 10 s of game time.
#include <gtest/gtest.h>

#include "GrabWorld.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "play/GrabRigComponents.h"

namespace {

using engine::Vector3;

// The menu is opened before Setup runs, so the first check shows that Setup applies the current
// menu state and does not wait for the next change. The later checks run with no frame in between:
// the collider has to follow inside setMenuOpen itself.
TEST(GrabColliderManager, TheLargeGrabColliderIsOffExactlyWhileTheMenuIsOpen) {
    GrabWorld w;
    w.state.gameState.setMenuOpen(true);
    engine::SceneObject& point = w.world.createObject("GrabPoint");
    auto& collider = point.addComponent<engine::BoxCollider>();
    auto& manager = point.addComponent<Tessorin::GrabColliderManager>();
    manager._bigGrabCollider = &collider;
    manager.Setup();
    EXPECT_FALSE(collider.enabled());  // the menu was open at set-up
    w.state.gameState.setMenuOpen(false);
    EXPECT_TRUE(collider.enabled());
    w.state.gameState.setMenuOpen(true);
    EXPECT_FALSE(collider.enabled());
}

TEST(ConstrainRigidBodyLocal, OnlyTheForwardComponentOfTheVelocityStays) {
    GrabWorld w;
    engine::SceneObject& o = w.world.createObject("Slider");
    // A quarter turn about up carries forward from +z to +x, so of the velocity (2, 3, 4) set
    // below only x = 2 may remain.
    o.transform().setRotation(engine::angleAxis(90.0f, engine::Vec3::up));  // forward is +x
    auto& body = o.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    o.addComponent<Tessorin::ConstrainRigidBodyLocal>();
    w.frame();
    body.setVelocity(Vector3(2, 3, 4));
    w.frame();
    const Vector3 v = body.velocity();
    EXPECT_NEAR(v.x, 2.0f, 1e-4f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
}

TEST(BoomerangForce, AReleaseRaisesTheFlagForTenSecondsOfGameTime) {
    GrabWorld w;
    // LoosePiece fills this pointer only when given its address. The test itself works through the
    // piece and the trigger.
    GrabActionFixedJoint* grab = nullptr;
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>({0.3f, 1.0f, 0.4f}, &grab);
    auto& boomerang = piece.object().addComponent<Tessorin::BoomerangForce>();
    w.MoveTo(w.right, piece.transform().position());
    w.frame();
    w.Press(w.right, platform::ControllerControl::IndexTrigger);
    w.frames(2);
    ASSERT_TRUE(piece.IsHeld());
    EXPECT_FALSE(boomerang.recentlyReleased());
    w.Release(w.right, platform::ControllerControl::IndexTrigger);
    w.frames(2);
    ASSERT_FALSE(piece.IsHeld());
    EXPECT_TRUE(boomerang.recentlyReleased());
    // Frames last 1/60 s, so 2 + 540 frames put the clock about 9.03 s after the release, still
    // inside the ten seconds.
    w.frames(9 * 60);
    EXPECT_TRUE(boomerang.recentlyReleased());
    // That makes 603 frames since the release, or 10.05 s, just past the limit.
    w.frames(61);
    EXPECT_FALSE(boomerang.recentlyReleased());
}

}  // namespace
