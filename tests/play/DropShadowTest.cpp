// A piece's drop shadow: shown only with passthrough, laid just above the surface below
// and fading out with height (the plane y = 0 standing in for a floor out of reach), and
// measured again after the piece's segments change while passthrough is on.
#include <gtest/gtest.h>

#include <memory>

#include "PlayWorld.h"
#include "tests/support/AllocationCounter.h"
#include "core/base/Globals.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "play/DropShadowPositioner.h"
#include "play/PieceCollection.h"

namespace {

using engine::Vector3;
// Segment offsets below are multiples of this, one per step of the grid coordinate passed beside
// them.
constexpr float G = Globals::GridSize;

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return engine::distance(a, b) < eps; }

// A play world with one single-segment piece and a shadow object wired to it by hand. The base
// class is built first, so world and grid are ready when the members and the constructor use them.
struct ShadowWorld : PlayWorld {
    State& state = world.services().get<State>();
    Tessorin::Piece model;
    PieceView* piece = nullptr;
    DropShadowPositioner* shadow = nullptr;
    engine::SpriteRenderer* image = nullptr;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(engine::SpriteRenderer::kShader, "Shadow");

    explicit ShadowWorld(bool passthrough) {
        // Set before the shadow component exists, so its first frames already run with the wanted
        // setting.
        state.settings.passthrough.Set(passthrough, true);
        PieceCollection& collection = world.createObject("PieceCollection").addComponent<PieceCollection>();
        collection._grid = grid;
        collection._worldPiecesParent = &world.createObject("PiecesInSpace").transform();
        collection._gridPiecesParent = grid->piecesParent;
        collection.Setup(&state);
        model.localRot = engine::kIdentity;
        model.color = {1, 0, 0, 1};
        piece = collection.CreatePiece(model, false, true);
        piece->transform().setPosition({0, 2, 0});
        // The shadow takes its place and width from the piece's bounds, so the piece needs a
        // segment before the first measurement.
        piece->AddSegment({0, 0, 0}, {0, 0, 0}, false);
        engine::SceneObject& shadowObject = piece->object().createChild("DropShadow");
        shadow = &shadowObject.addComponent<DropShadowPositioner>();
        image = &shadowObject.createChild("Image").addComponent<engine::SpriteRenderer>();
        image->setSharedMaterial(material);
        image->setSprite("Textures/Shadow");
        image->setColor({0.1f, 0.2f, 0.3f, 1});
        shadow->renderer = image;
        shadow->piece = piece;
        // The probe for a surface sees this layer alone, which is why Table() puts its object on
        // it.
        shadow->floor = world.layers().mask({"Floor"});
        frames(3);  // started, measured
    }
    // A table top at height `top`, on the floor layer.
    void Table(float top) {
        engine::SceneObject& table = world.createObject("Table");
        table.setLayer(world.layers().layer("Floor"));
        // The box is 0.1 thick, so its centre goes 0.05 below the wanted top: for 0.8 the centre
        // is at 0.75 and the upper face at 0.8.
        table.transform().setPosition({0, top - 0.05f, 0});
        table.addComponent<engine::BoxCollider>().setSize({2, 0.1f, 2});
    }
    // Moves the shadow object and not the piece, then steps once so that the image is laid out
    // again. The x and z offsets show that the image follows sideways too.
    void At(float height) {
        shadow->transform().setPosition({0.2f, height, 0.1f});
        frames(1);
    }
    float Alpha() const { return image->color().a; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0f / 60);
    }
};

}  // namespace

TEST(DropShadow, TheImageLiesJustAboveTheSurfaceAndFadesWithHeight) {
    struct Case {
        float above;
        bool shown;
        float alpha;
    };
    // Alpha stays at 0.65 up to 0.1 above the surface, then falls linearly to 0 at 0.4. At 0.25
    // half the range is left: 0.65 * (0.4 - 0.25) / 0.3 = 0.325. The end point 0.4 is still
    // enabled though fully transparent; just beyond it the image is disabled.
    for (const Case& c : {Case{0.05f, true, 0.65f}, Case{0.1f, true, 0.65f}, Case{0.25f, true, 0.325f},
                          Case{0.4f, true, 0.f}, Case{0.41f, false, 0.f}}) {
        SCOPED_TRACE(c.above);
        // A new world for each case, so no table or fade is carried over from the one before.
        ShadowWorld w(true);
        w.Table(0.8f);
        w.At(0.8f + c.above);
        ASSERT_EQ(w.image->enabled(), c.shown);
        if (!c.shown) continue;
        EXPECT_NEAR(w.Alpha(), c.alpha, 1e-4f);
        // It fades by the sprite's own colour, keeping its tint, and leaves the material
        // the shadows share alone.
        EXPECT_EQ(w.image->color().r, 0.1f);
        EXPECT_EQ(w.image->color().b, 0.3f);
        EXPECT_FALSE(w.image->hasOwnMaterial());
        EXPECT_EQ(w.image->sharedMaterial(), w.material);
        EXPECT_EQ(w.material->color(), engine::Colors::white);
        // The image keeps the shadow's x and z but sits 0.0075 above the table top, whatever the
        // height of the shadow object.
        EXPECT_TRUE(Near(w.image->transform().position(), {0.2f, 0.8f + 0.0075f, 0.1f}));
        EXPECT_TRUE(Near(w.image->transform().forward(), engine::Vec3::down));
    }
}

TEST(DropShadow, WithNoSurfaceInReachTheFloorIsTakenAtHeightZero) {
    ShadowWorld w(true);
    w.Table(-1.0f);  // 1.3 below: out of the probe's reach
    w.At(0.3f);
    ASSERT_TRUE(w.image->enabled());
    // At 0.3 above the assumed plane a third of the fade range is left: 0.65 * (0.4 - 0.3) / 0.3,
    // about 0.217.
    EXPECT_NEAR(w.Alpha(), 0.65f / 3, 1e-3f);
    EXPECT_TRUE(Near(w.image->transform().position(), {0.2f, 0.0075f, 0.1f}));
}

TEST(DropShadow, ItSitsAtThePiecesMiddleAsWideAsItsDiagonalAndFollowsItsSegmentsOnlyWithPassthrough) {
    ShadowWorld w(true);
    const Vector3 one = w.piece->GetBounds().center;
    EXPECT_TRUE(Near(w.shadow->transform().position(), one));
    const float l = engine::magnitude(w.piece->GetBounds().size());
    // The image faces down, so its local x and y span the surface and take the diagonal, while z
    // stays 1.
    EXPECT_TRUE(Near(w.image->transform().localScale(), {l, l, 1}));

    w.piece->AddSegment({G, 0, 0}, {1, 0, 0}, false);
    w.frames(3);
    const Vector3 two = w.piece->GetBounds().center;
    EXPECT_TRUE(Near(w.shadow->transform().position(), two));

    // Passthrough off: hidden, and segment changes are not measured.
    w.state.settings.passthrough.Set(false, true);
    w.piece->AddSegment({2 * G, 0, 0}, {2, 0, 0}, false);
    w.frames(3);
    EXPECT_FALSE(w.image->enabled());
    // The third segment moved the centre of the bounds, so still matching the old centre proves
    // that the change was not picked up.
    EXPECT_TRUE(Near(w.shadow->transform().position(), two));

    // Back on: measured again at once, and listening again.
    w.state.settings.passthrough.Set(true, true);
    w.frames(3);
    EXPECT_TRUE(Near(w.shadow->transform().position(), w.piece->GetBounds().center));
    // Turning passthrough on measures by itself, so another segment is needed to show that later
    // changes are followed again.
    w.piece->AddSegment({3 * G, 0, 0}, {3, 0, 0}, false);
    w.frames(3);
    EXPECT_TRUE(Near(w.shadow->transform().position(), w.piece->GetBounds().center));
}

TEST(DropShadow, AShownShadowAllocatesNothingFrameAfterFrame) {
    ShadowWorld w(true);
    w.Table(0.8f);
    // This is 0.2 above the table, inside the fade range, so the counted frames cover a visible,
    // partly faded image.
    w.At(1.0f);
    // Lets first-time allocations happen before the count is taken.
    w.frames(10);
    ASSERT_TRUE(w.image->enabled());
    const long before = tess::allocationCount();
    w.frames(60);
    EXPECT_EQ(tess::allocationCount() - before, 0);
}
