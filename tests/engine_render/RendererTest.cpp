/*
 * Checks how mesh renderers and filters share or copy their materials and meshes, where their
 * world bounds lie, and which draws they hand to the null back end. The ownership tests work on
 * the components directly, without a step. The drawing test changes the scene, steps the world and
 * reads the recorded frame, and each later stage builds on the objects left by the one before.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace {

// A single triangle, not a full cube, but its corners span -0.5 to 0.5 on every axis, so its
// bounds are those of a unit cube.
MeshPtr cubeMesh() {
    auto m = std::make_shared<Mesh>("cube");
    m->setVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, -0.5f}});
    m->setTriangles({0, 1, 2});
    return m;
}

// The World owns all three; they are gone once the object is destroyed.
struct Piece {
    SceneObject* object;
    MeshFilter* filter;
    MeshRenderer* renderer;
};

// The material may be null, which the tests use for a renderer with nothing to draw with.
Piece makePiece(World& world, const std::string& name, const MeshPtr& mesh, const MaterialPtr& material) {
    SceneObject& o = world.createObject(name);
    auto& f = o.addComponent<MeshFilter>();
    f.setSharedMesh(mesh);
    auto& r = o.addComponent<MeshRenderer>();
    r.setSharedMaterial(material);
    return {&o, &f, &r};
}

}  // namespace

TEST(Renderer, OwnMaterialIsCopiedOnceSharedOneStaysShared) {
    World world;
    auto shared = std::make_shared<Material>("Standard", "color");
    shared->setColor(Colors::red);
    Piece a = makePiece(world, "a", cubeMesh(), shared);
    Piece b = makePiece(world, "b", cubeMesh(), shared);

    // The first call makes the copy and puts it in the renderer's material slot, so
    // sharedMaterial() returns it from then on.
    Material* own = a.renderer->material();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, a.renderer->material());  // the same copy every time
    EXPECT_EQ(a.renderer->sharedMaterial().get(), own);
    EXPECT_EQ(own->name, "color (Instance)");
    own->setColor(Colors::white);
    EXPECT_EQ(shared->color(), Colors::red);
    EXPECT_EQ(b.renderer->sharedMaterial()->color(), Colors::red);

    // Changing the shared material reaches every renderer still using it.
    b.renderer->sharedMaterial()->setColor(Colors::blue);
    EXPECT_EQ(shared->color(), Colors::blue);
    EXPECT_EQ(own->color(), Colors::white);

    // Assigning a shared material again drops the copy.
    a.renderer->setSharedMaterial(shared);
    // own must not be used past this point, since the renderer has let go of the copy it pointed
    // to.
    EXPECT_FALSE(a.renderer->hasOwnMaterial());
    EXPECT_EQ(a.renderer->material()->color(), Colors::blue);  // a fresh copy of the shared one
    // The count depends on the material() call just above: until then a holds the shared material
    // too, and the count would be 3.
    EXPECT_EQ(shared.use_count(), 2);  // b, and this test

    Piece none = makePiece(world, "none", cubeMesh(), nullptr);
    // Nothing is assigned, so there is nothing to copy and no material is made up.
    EXPECT_EQ(none.renderer->material(), nullptr);
}

TEST(Renderer, MeshFilterOwnMeshIsACopy) {
    World world;
    MeshPtr shared = cubeMesh();
    Piece p = makePiece(world, "p", shared, nullptr);
    Mesh& own = p.filter->mesh();
    EXPECT_NE(&own, shared.get());
    // Emptying the copy must leave the shared mesh with its 3 vertices.
    own.clear();
    EXPECT_EQ(shared->vertexCount(), 3);
    EXPECT_EQ(&p.filter->mesh(), &own);

    SceneObject& empty = world.createObject("empty");
    auto& f = empty.addComponent<MeshFilter>();
    EXPECT_EQ(f.sharedMesh(), nullptr);
    EXPECT_EQ(f.mesh().vertexCount(), 0);  // a new empty mesh
    // The mesh made by mesh() stays in the filter, so the slot that was null is now filled.
    EXPECT_NE(f.sharedMesh(), nullptr);
}

TEST(Renderer, WorldBoundsFollowTheTransform) {
    World world;
    Piece p = makePiece(world, "p", cubeMesh(), nullptr);
    p.object->transform().setPosition({1, 2, 3});
    p.object->transform().setLocalScale({2, 2, 2});
    Bounds b = p.renderer->bounds();
    EXPECT_TRUE(equal(b.center, {1, 2, 3}));
    // Half the unit size, 0.5, times the scale of 2.
    EXPECT_TRUE(equal(b.extents, {1, 1, 1}));
    p.object->transform().setLocalScale({1, 1, 1});
    p.object->transform().setRotation(euler(0, 45, 0));
    b = p.renderer->bounds();
    // After a 45 degree turn about y a corner of the box reaches 0.5 * cos 45 + 0.5 * sin 45 =
    // 0.7071 along x, while the height stays the same.
    EXPECT_NEAR(b.extents.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
}

TEST(Renderer, NullBackEndRecordsWhatWouldBeDrawn) {
    World world;
    auto mat = std::make_shared<Material>("Standard", "color");
    Piece a = makePiece(world, "a", cubeMesh(), mat);
    Piece hidden = makePiece(world, "hidden", cubeMesh(), mat);
    Piece disabled = makePiece(world, "disabled", cubeMesh(), mat);
    // Of the four renderers only a should be drawn: one has an inactive object, one is disabled
    // itself, and this one has no material.
    Piece noMaterial = makePiece(world, "noMaterial", cubeMesh(), nullptr);
    hidden.object->setActive(false);
    disabled.renderer->setEnabled(false);
    a.object->setLayer(3);
    a.object->transform().setPosition({0, 1, 0});

    MaterialPropertyBlock block;
    block.setColor("_Color", Colors::green);
    a.renderer->setPropertyBlock(block);
    Shader::setGlobalVector("_leftHitPos", {1, 2, 3, 0});

    Graphics& graphics = Graphics::of(world);
    const NullRenderBackend& backend = graphics.nullBackend();
    world.step(0.02f);  // the world draws once per frame
    ASSERT_EQ(backend.lastFrame().size(), 1u);
    // Refers to the recorded frame, so its checks stay ahead of the next step.
    const DrawItem& d = backend.lastFrame()[0];
    EXPECT_EQ(d.source, a.renderer);
    EXPECT_EQ(d.material, mat.get());
    EXPECT_EQ(d.layer, 3);
    EXPECT_EQ(getPosition(d.localToWorld), Vector3(0, 1, 0));
    ASSERT_NE(d.block, nullptr);
    EXPECT_EQ(d.block->findColor("_Color"), Colors::green);
    EXPECT_EQ(backend.lastGlobals().findVector("_leftHitPos"), Vector4(1, 2, 3, 0));
    EXPECT_TRUE(backend.drawsOf(hidden.renderer).empty());
    EXPECT_TRUE(backend.drawsOf(noMaterial.renderer).empty());

    // The renderer kept a copy of the block; reading it back gives the values.
    MaterialPropertyBlock readBack;
    a.renderer->getPropertyBlock(readBack);
    EXPECT_EQ(readBack.getColor("_Color"), Colors::green);
    block.setColor("_Color", Colors::red);
    EXPECT_EQ(a.renderer->propertyBlock().getColor("_Color"), Colors::green);

    // Two sub-meshes with two materials: two draws; a missing second material: one.
    auto second = std::make_shared<Material>("Unlit", "edge");
    MeshPtr twoParts = cubeMesh();
    twoParts->setSubMeshCount(2);
    // Sub-mesh 1 exists only after setSubMeshCount(2). It uses the same three vertices in the
    // opposite order.
    twoParts->setTriangles({0, 2, 1}, 1);
    hidden.object->setActive(true);
    hidden.filter->setSharedMesh(twoParts);
    hidden.renderer->setSharedMaterials({mat, second});
    disabled.renderer->setEnabled(true);
    // Still has its one material, so sub-mesh 0 is drawn and sub-mesh 1 is left out.
    disabled.filter->setSharedMesh(twoParts);
    world.step(0.02f);
    EXPECT_EQ(backend.frameCount(), 2u);
    const auto draws = backend.drawsOf(hidden.renderer);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1]->subMesh, 1);
    EXPECT_EQ(draws[1]->material, second.get());
    EXPECT_EQ(backend.drawsOf(disabled.renderer).size(), 1u);

    // Gone renderers leave the list; the others stay.
    a.object->destroy();
    world.step(0.02f);
    world.step(0.02f);
    // a.renderer no longer points to a live component; it serves only as an address to look for in
    // the record.
    EXPECT_TRUE(backend.drawsOf(a.renderer).empty());
    EXPECT_EQ(backend.drawsOf(hidden.renderer).size(), 2u);
}
