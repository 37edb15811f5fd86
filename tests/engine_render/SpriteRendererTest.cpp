// Sprite renderers as the null back end records them: a card of the sprite's size facing
// -z, tinted by its colour, with its picture over the renderer's property block.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;

namespace {

// Draws one more frame and returns the sprite's draw, or null if it has none or several. The draw
// belongs to the back end's record of that frame, so a pointer from an earlier call should not be
// read after a later one.
const DrawItem* onlyDraw(World& world, const SpriteRenderer& s) {
    world.step(1.f / 72.f);
    const auto draws = Graphics::of(world).nullBackend().drawsOf(&s);
    return draws.size() == 1 ? draws[0] : nullptr;
}

}  // namespace

TEST(SpriteRenderer, DrawsACardOfItsSizeFacingMinusZTintedByItsColour) {
    World world;
    auto& s = world.createObject("shadow").addComponent<SpriteRenderer>();
    s.transform().setPosition({1, 2, 3});
    s.setSprite("Textures/shadow");
    s.setSize({0.4f, 0.2f});
    s.setColor({0, 0, 0, 0.5f});
    const DrawItem* d = onlyDraw(world, s);
    ASSERT_NE(d, nullptr);
    // No material was assigned, so the draw shows the one the sprite renderer brings itself.
    EXPECT_EQ(d->material->shader, SpriteRenderer::kShader);
    EXPECT_EQ(d->localToWorld, s.transform().localToWorldMatrix());
    const Mesh& card = *d->mesh;
    ASSERT_EQ(card.vertexCount(), 4);
    // Extents are half the size: 0.4 by 0.2 gives 0.2 by 0.1, with no thickness.
    EXPECT_EQ(card.bounds().extents, Vector3(0.2f, 0.1f, 0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(card.normals()[i], Vector3(0, 0, -1));
        // The tint travels in the vertices, so sprites with different colours can use the same
        // material.
        EXPECT_EQ(card.colors()[i], (Color{0, 0, 0, 0.5f}));
    }
    // Seen from -z its triangles turn clockwise (x right, y up on the screen).
    const std::vector<int> tris = card.triangles();
    ASSERT_EQ(tris.size(), 6u);
    for (std::size_t t = 0; t < 6; t += 3) {
        const Vector3 a = card.vertices()[tris[t]], b = card.vertices()[tris[t + 1]], c = card.vertices()[tris[t + 2]];
        // Twice the signed area of the triangle in the xy plane, negative when the corners run
        // clockwise. A triangle without area gives 0 and fails.
        EXPECT_LT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.f) << "triangle " << t / 3;
    }
    ASSERT_NE(d->block, nullptr);
    EXPECT_EQ(d->block->findTexture(Material::kMainTexture), "Textures/shadow");

    // World bounds follow the object: lying flat, facing down.
    s.transform().setRotation(lookRotation({0, -1, 0}, {0, 0, 1}));
    const Bounds b = s.bounds();
    EXPECT_NEAR(b.extents.x, 0.2f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 0.1f, 1e-5f);
}

TEST(SpriteRenderer, WithoutAPictureNothingIsDrawn) {
    World world;
    auto& s = world.createObject("card").addComponent<SpriteRenderer>();
    // A sprite renderer that was never given a picture stays out of the frame.
    EXPECT_EQ(onlyDraw(world, s), nullptr);
    s.setSprite("Textures/card");
    EXPECT_NE(onlyDraw(world, s), nullptr);
    s.setSprite("");
    EXPECT_EQ(onlyDraw(world, s), nullptr);
}

// Two cards share one material; each draws its own picture, and what the property
// block holds still reaches the draw, also after the block or the picture changes.
TEST(SpriteRenderer, ThePictureGoesOverThePropertyBlockNotIntoASharedMaterial) {
    World world;
    auto shared = std::make_shared<Material>("Transparent", "cards");
    auto& a = world.createObject("a").addComponent<SpriteRenderer>();
    auto& b = world.createObject("b").addComponent<SpriteRenderer>();
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    a.setSprite("Textures/a");
    b.setSprite("Textures/b");
    MaterialPropertyBlock block;
    block.setFloat("_Alpha", 0.25f);
    // Sets the same texture name as the sprite does, to show that the renderer's own picture wins
    // over the block.
    block.setTexture(Material::kMainTexture, "Textures/from_block");
    a.setPropertyBlock(block);
    const DrawItem* da = onlyDraw(world, a);
    ASSERT_NE(da, nullptr);
    // The draw uses the shared material itself, not a copy made for the picture.
    EXPECT_EQ(da->material, shared.get());
    EXPECT_EQ(da->block->findTexture(Material::kMainTexture), "Textures/a");
    EXPECT_EQ(da->block->findFloat("_Alpha"), 0.25f);
    // This steps the world again, so da is not read after it until it is fetched anew.
    EXPECT_EQ(onlyDraw(world, b)->block->findTexture(Material::kMainTexture), "Textures/b");
    // Writing the picture into the material would give both cards the same one.
    EXPECT_FALSE(shared->hasProperty(Material::kMainTexture));

    block.setFloat("_Alpha", 0.75f);
    // The new block names "Textures/from_block" again, and the picture must still win over it.
    a.setPropertyBlock(block);
    a.setSprite("Textures/c");
    da = onlyDraw(world, a);
    EXPECT_EQ(da->block->findFloat("_Alpha"), 0.75f);
    EXPECT_EQ(da->block->findTexture(Material::kMainTexture), "Textures/c");
    a.setPropertyBlock(MaterialPropertyBlock{});
    // Replacing the block drops its old values, but the draw still has a block, as that is what
    // carries the picture.
    EXPECT_FALSE(onlyDraw(world, a)->block->hasFloat("_Alpha"));
}

TEST(Allocation, AFadingSpriteAllocatesNothing) {
    World world;
    auto& s = world.createObject("shadow").addComponent<SpriteRenderer>();
    // Too long for the storage a std::string usually keeps inside itself, so copying the name in a
    // frame would show in the allocation count.
    s.setSprite("Textures/a_picture_with_a_long_resource_name");
    // Changes both colour and position, so every frame has to bring the tinted card and its
    // transform up to date.
    auto frame = [&](int f) {
        s.setColor({0, 0, 0, 0.01f * static_cast<float>(f)});
        s.transform().setPosition({0, 0.001f * static_cast<float>(f), 0});
        world.step(1.f / 72.f);
    };
    // Three frames to let buffers reach their size, then 27 that must not allocate.
    for (int f = 0; f < 3; ++f) frame(f);
    const long before = tess::allocationCount();
    for (int f = 3; f < 30; ++f) frame(f);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // Shows the sprite was still being drawn while the allocations were counted.
    EXPECT_EQ(Graphics::of(world).nullBackend().lastFrame().size(), 1u);
}
