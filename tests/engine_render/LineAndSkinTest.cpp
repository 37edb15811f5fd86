// Line and skinned-mesh renderers as the null back end records them: the ribbon a line
// builds, and vertices that follow their bones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;

namespace {

// Compares each axis within 1e-5; the label tells failed checks apart.
void expectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

LineRenderer& line(World& world) {
    auto& l = world.createObject("line").addComponent<LineRenderer>();
    l.setSharedMaterial(std::make_shared<Material>("Unlit", "line"));
    return l;
}

// Two bones, one mesh: vertex 0 wholly on bone 0, vertex 1 on bone 1, vertex 2 half each.
struct Arm {
    // Plain pointers into the World given to arm(); each is good only as long as its object lives.
    SkinnedMeshRenderer* renderer;
    Transform* root;
    Transform* tip;
};
// The bones are not children of the "arm" object, so moving them leaves the renderer's own
// transform at the origin.
Arm arm(World& world) {
    SceneObject& o = world.createObject("arm");
    Transform& root = world.createObject("root").transform();
    Transform& tip = world.createObject("tip", &root).transform();
    tip.setLocalPosition({0, 1, 0});
    auto mesh = std::make_shared<Mesh>("arm");
    mesh->setVertices({{0.5f, 0, 0}, {0.5f, 1, 0}, {0.5f, 0.5f, 0}});
    mesh->setTriangles({0, 1, 2});
    // The slots of boneIndex and weight pair up, and a slot of weight 0 adds nothing. onRoot keeps
    // the default indices, so its first slot has to mean bone 0.
    BoneWeight onRoot, onTip, half;
    onRoot.weight = {1, 0, 0, 0};
    onTip.boneIndex = {1, 0, 0, 0};
    onTip.weight = {1, 0, 0, 0};
    half.boneIndex = {0, 1, 0, 0};
    half.weight = {0.5f, 0.5f, 0, 0};
    EXPECT_TRUE(mesh->setBoneWeights({onRoot, onTip, half}));
    // Taken after the tip is placed, since a bind pose is the inverse of the bone's matrix at
    // binding. The tip's moves by (0, -1, 0), which puts vertex 1 at (0.5, 0, 0) in the tip's
    // space.
    mesh->setBindposes({glm::inverse(root.localToWorldMatrix()), glm::inverse(tip.localToWorldMatrix())});
    auto& r = o.addComponent<SkinnedMeshRenderer>();
    r.setSharedMesh(mesh);
    // The order must match both boneIndex and the bind poses.
    r.bones = {&root, &tip};
    r.setSharedMaterial(std::make_shared<Material>("Standard", "skin"));
    return {&r, &root, &tip};
}

}  // namespace

// Each point gives two vertices at the same place, 6 for 3 points, and each of the 2 segments
// gives two triangles, 12 indices. The normal holds the line's direction and uv.x the signed half
// width, so the ribbon can be spread towards whichever camera looks at it.
TEST(LineRenderer, ViewAlignedLineHandsItsPointsDirectionAndHalfWidthToTheBackEnd) {
    World world;
    LineRenderer& l = line(world);
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    l.setPositions(points);
    l.setWidth(0.2f, 0.0f);
    l.setColors(Colors::red, Colors::blue);
    world.step(0.02f);
    const auto draws = Graphics::of(world).nullBackend().drawsOf(&l);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0]->cameraFacing);
    const Mesh& m = *draws[0]->mesh;
    ASSERT_EQ(m.vertexCount(), 6);
    EXPECT_EQ(m.triangles().size(), 12u);
    EXPECT_EQ(m.vertices()[2], Vector3(1, 0, 0));
    EXPECT_EQ(m.vertices()[3], Vector3(1, 0, 0));
    // The corner point's direction halves the turn; width and colour run along the length.
    expectNear(m.normals()[2], glm::normalize(Vector3(1, 1, 0)), "corner direction");
    // Half of the starting width 0.2, negative for the first vertex of a pair.
    EXPECT_NEAR(m.uv()[0].x, -0.1f, 1e-6f);
    // The corner lies at length 1 of 2, where the width has fallen from 0.2 to 0.1; half of that
    // is 0.05, positive for the second vertex of the pair.
    EXPECT_NEAR(m.uv()[3].x, 0.05f, 1e-6f);
    EXPECT_NEAR(m.colors()[2].r, 0.5f, 1e-6f);
    EXPECT_EQ(m.colors()[5], Colors::blue);
    // The points are already in world space, so the draw adds no transform.
    EXPECT_EQ(draws[0]->localToWorld, Matrix4x4(1.f));
}

TEST(LineRenderer, ZAlignedLoopIsAFlatRibbonFacingMinusZ) {
    World world;
    LineRenderer& l = line(world);
    l.setAlignment(LineRenderer::Alignment::TransformZ);
    // The points stay local: the object's z = 5 appears in localToWorld, while the vertices keep z
    // = 0.
    l.setUseWorldSpace(false);
    l.setLoop(true);
    l.setWidth(0.1f, 0.1f);
    const Vector3 square[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    l.setPositions(square);
    l.transform().setPosition({0, 0, 5});
    world.step(0.02f);
    const auto draws = Graphics::of(world).nullBackend().drawsOf(&l);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FALSE(draws[0]->cameraFacing);
    EXPECT_EQ(draws[0]->localToWorld, l.transform().localToWorldMatrix());
    const Mesh& m = *draws[0]->mesh;
    ASSERT_EQ(m.vertexCount(), 10);  // the loop ends where it began
    // Four points and the repeated first make five pairs, joined by 4 segments of 6 indices.
    EXPECT_EQ(m.triangles().size(), 24u);
    // Along the bottom edge the ribbon spans y = -0.05 .. 0.05 in the line's plane.
    for (int i = 0; i < m.vertexCount(); ++i) EXPECT_EQ(m.vertices()[static_cast<std::size_t>(i)].z, 0.f);
    // The closing edge runs along (0, -1) and the first along (1, 0), so the direction here is
    // their mean, (1, -1) normalised. The pair lies across it, one full width of 0.1 apart.
    expectNear(m.vertices()[0] - m.vertices()[1], glm::normalize(Vector3(1, 1, 0)) * 0.1f, "start corner");
    // Every triangle faces -z, toward a camera looking along +z.
    const auto tris = m.triangles();
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const Vector3 a = m.vertices()[static_cast<std::size_t>(tris[t])], b = m.vertices()[static_cast<std::size_t>(tris[t + 1])],
                      c = m.vertices()[static_cast<std::size_t>(tris[t + 2])];
        // A triangle without area gives 0 and fails too.
        EXPECT_LT(glm::cross(b - a, c - a).z, 0) << t;
    }
    // The top points at y = 1 plus half the width. The corner vertices reach only about 1.035, as
    // they are offset along the diagonal.
    EXPECT_NEAR(l.bounds().max().y, 1.05f, 1e-5f);
    // Fewer than two points draw nothing.
    l.setPositionCount(1);
    world.step(0.02f);
    EXPECT_TRUE(Graphics::of(world).nullBackend().drawsOf(&l).empty());
}

TEST(SkinnedMeshRenderer, VerticesFollowTheirBonesByWeight) {
    World world;
    Arm a = arm(world);
    // In the bind pose every vertex stays where the mesh has it.
    expectNear(a.renderer->skinnedVertex(1), {0.5f, 1, 0}, "bind pose");
    a.tip->setLocalRotation(euler(0, 0, 90));  // tip turns about z
    a.root->setPosition({0, 0, 2});
    // No step has run since the bones moved: skinnedVertex() works from their present transforms.
    expectNear(a.renderer->skinnedVertex(0), {0.5f, 0, 2}, "root vertex moves with the root");
    // In the tip's space the vertex is (0.5, 0, 0); the turn makes it (0, 0.5, 0), the tip lifts
    // it by 1 and the root moves it to z = 2.
    expectNear(a.renderer->skinnedVertex(1), {0, 1.5f, 2}, "tip vertex turns with the tip");
    // The root alone would put it at (0.5, 0.5, 2) and the tip alone at (0.5, 1.5, 2); equal
    // weights give (0.5, 1, 2).
    expectNear(a.renderer->skinnedVertex(2), (Vector3(0.5f, 0.5f, 2) + Vector3(0.5f, 1.5f, 2)) * 0.5f, "half and half");
    expectNear(a.renderer->bounds().max(), {0.5f, 1.5f, 2}, "bounds follow the skin");

    world.step(0.02f);
    const auto draws = Graphics::of(world).nullBackend().drawsOf(a.renderer);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0]->skin.size(), 2u);
    // The bind pose is applied first, taking the vertex into the bone's space, then the bone's
    // matrix takes it to the world.
    EXPECT_EQ(draws[0]->skin[1], a.tip->localToWorldMatrix() * a.renderer->sharedMesh()->bindposes()[1]);

    // A bone that is gone holds its vertices to the renderer's object.
    a.tip->object().destroy();
    world.step(0.02f);
    // The renderer's object is still at the origin, so the vertex is back where the mesh has it,
    // and the root at z = 2 has no pull on it.
    expectNear(a.renderer->skinnedVertex(1), {0.5f, 1, 0}, "gone bone");
}

TEST(SkinnedMeshRenderer, MeshWithoutWeightsDrawsRigidly) {
    World world;
    Arm a = arm(world);
    auto plain = std::make_shared<Mesh>("plain");
    plain->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    plain->setTriangles({0, 1, 2});
    // The two bones stay assigned, so it is the lack of weights in the mesh that makes the draw
    // rigid.
    a.renderer->setSharedMesh(plain);
    world.step(0.02f);
    const auto draws = Graphics::of(world).nullBackend().drawsOf(a.renderer);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0]->skin.empty());
    // Weights must match the vertices and name no negative bone.
    BoneWeight bad;
    bad.boneIndex = {-1, 0, 0, 0};
    // Three entries for three vertices, so the negative index is the only ground for refusal; the
    // next call has valid indices but the wrong length.
    EXPECT_FALSE(plain->setBoneWeights({bad, bad, bad}));
    EXPECT_FALSE(plain->setBoneWeights({BoneWeight{}}));
    EXPECT_TRUE(plain->boneWeights().empty());
}

TEST(Allocation, AChangingLineAndAMovingSkinAllocateNothingOnceGrown) {
    World world;
    LineRenderer& l = line(world);
    l.setLoop(true);
    // Sized once out here, so that filling it inside a frame allocates nothing itself.
    std::vector<Vector3> ring(32);
    Arm a = arm(world);
    auto frame = [&](int f) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 32.f;
            ring[i] = Vector3(std::cos(angle), std::sin(angle), 0.01f * static_cast<float>(f));
        }
        l.setPositions(ring);
        a.tip->setLocalRotation(euler(0, 0, static_cast<float>(f)));
        // The result is dropped; the call puts the bounds calculation under the allocation count
        // as well.
        a.renderer->bounds();
        world.step(1.f / 72.f);
    };
    // The first frames may allocate while buffers grow to size; the 27 after them may not.
    for (int f = 0; f < 3; ++f) frame(f);
    const long before = tess::allocationCount();
    for (int f = 3; f < 30; ++f) frame(f);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // Both must still be drawn, or a count of zero would prove little.
    EXPECT_EQ(Graphics::of(world).nullBackend().lastFrame().size(), 2u);
}
