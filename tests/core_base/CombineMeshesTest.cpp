/*
 * Checks the merging of all meshes below an object into one mesh per material. The helpers build
 * small triangle objects under a parent, and the tests then look at the combined objects, at the
 * sources and at the parent's transform. A refused merge has to leave the scene as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/base/RandomUtils.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using engine::Vector3;

namespace {

// Three vertices per object make the merged counts easy to read: the total is three times the
// number of objects merged.
std::shared_ptr<engine::Mesh> triangle() {
    auto m = std::make_shared<engine::Mesh>("tri");
    m->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m->setTriangles({0, 1, 2});
    return m;
}

// The position is in the parent's frame. An empty material list gives a renderer with nothing to
// group by.
engine::SceneObject& cube(engine::World& world, engine::Transform& parent, Vector3 at,
                          std::vector<engine::MaterialPtr> materials) {
    engine::SceneObject& o = world.createObject("cube", &parent);
    o.transform().setLocalPosition(at);
    o.addComponent<engine::MeshFilter>().setSharedMesh(triangle());
    o.addComponent<engine::MeshRenderer>().setSharedMaterials(std::move(materials));
    return o;
}

TEST(CombineMeshes, OneMeshPerMaterialInTheParentsFrame) {
    engine::World world;
    engine::SceneObject& holder = world.createObject("holder");
    // The parent is nested, shifted and scaled so that a wrong frame would show. In world space
    // the second cube's first vertex lies at x = 5 + 1 + 2 * 1 = 8, giving (8, 2, 3), while the
    // merged mesh must hold (1, 0, 0).
    holder.transform().setPosition({5, 0, 0});
    engine::SceneObject& parent = world.createObject("miniature", &holder.transform());
    parent.transform().setLocalPosition({1, 2, 3});
    parent.transform().setLocalScale({2, 2, 2});
    auto red = std::make_shared<engine::Material>("Unlit", "red"), blue = std::make_shared<engine::Material>("Unlit", "blue");
    engine::SceneObject& a = cube(world, parent.transform(), {0, 0, 0}, {red});
    cube(world, parent.transform(), {1, 0, 0}, {red});
    cube(world, parent.transform(), {0, 0, 1}, {blue});
    cube(world, parent.transform(), {0, 0, 2}, {});  // no material: left out

    engine::SceneObject* result = RandomUtils::CombineMeshes(&parent, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name(), "CombinedMeshes_miniature");
    EXPECT_EQ(result->transform().parent(), &parent.transform());
    EXPECT_EQ(result->transform().localPosition(), Vector3(0));
    // One child for red and one for blue, in the order the materials were met; the cube without a
    // material adds none.
    ASSERT_EQ(result->transform().childCount(), 2u);
    const engine::MeshFilter* redMesh = result->transform().child(0)->object().getComponent<engine::MeshFilter>();
    ASSERT_NE(redMesh, nullptr);
    // Two red triangles give 6 vertices, and index 3 is the first vertex of the second one.
    EXPECT_EQ(redMesh->sharedMesh()->vertexCount(), 6);
    EXPECT_EQ(redMesh->sharedMesh()->vertices()[3], Vector3(1, 0, 0));  // second cube, parent's own frame
    EXPECT_EQ(result->transform().child(1)->object().getComponent<engine::MeshRenderer>()->sharedMaterial(), blue);
    // The parent is back where it was; the originals stay visible.
    EXPECT_EQ(parent.transform().parent(), &holder.transform());
    EXPECT_EQ(parent.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(parent.transform().localScale(), Vector3(2));
    EXPECT_TRUE(a.activeSelf());

    // The source here is a single object with a single material, and the result is named after
    // that material, without the prefix. The true flag switches the source off, which the first
    // call left undone.
    engine::SceneObject* hidden = RandomUtils::CombineMeshes(&a, true);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->name(), "red");
    EXPECT_FALSE(a.activeSelf());
}

TEST(CombineMeshes, RefusesSeveralMaterialsOnOneRenderer) {
    engine::log::Capture log;
    engine::World world;
    engine::SceneObject& parent = world.createObject("p");
    parent.transform().setPosition({1, 1, 1});
    cube(world, parent.transform(), {0, 0, 0},
         {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    EXPECT_EQ(RandomUtils::CombineMeshes(&parent, true), nullptr);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "Objects with multiple materials on the same mesh are not supported."));
    // The refusal leaves nothing half done: the parent keeps its position, and its only child is
    // still the cube.
    EXPECT_EQ(parent.transform().position(), Vector3(1, 1, 1));
    EXPECT_EQ(parent.transform().childCount(), 1u);
    // A null parent gives null, but a parent without meshes gives a real object that callers can
    // use.
    EXPECT_EQ(RandomUtils::CombineMeshes(nullptr, false), nullptr);
    engine::World empty;
    engine::SceneObject& lonely = empty.createObject("lonely");
    EXPECT_EQ(RandomUtils::CombineMeshes(&lonely, false)->name(), "empty object");
}

}  // namespace
