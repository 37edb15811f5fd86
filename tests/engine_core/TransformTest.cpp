// Transform hierarchy, poses and conversions, and the change tracking engine systems use.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using engine::World;

namespace {

void expectNear(const Vector3& a, const Vector3& b, const char* what) {
    // Rotations through quaternions leave small rounding errors, so each component is compared
    // within 1e-4.
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Members are initialised in the order they are declared, so `world` must stay first: the two
// references are made from it. The child starts one unit along the parent's +z.
struct Rig {
    World world;
    Transform& parent = world.createObject("parent").transform();
    Transform& child = world.createObject("child", &parent).transform();
    Rig() {
        parent.setLocalPosition({1, 2, 3});
        parent.setLocalRotation(engine::euler(0, 90, 0));
        parent.setLocalScale({2, 2, 2});
        child.setLocalPosition({0, 0, 1});
    }
};

TEST(Transform, WorldPoseComposesDownTheHierarchy) {
    Rig r;
    // The parent's +z turned 90 degrees about y points along +x; scaled by 2.
    expectNear(r.child.position(), {3, 2, 3}, "position");
    expectNear(r.child.forward(), {1, 0, 0}, "forward");
    expectNear(r.child.lossyScale(), {2, 2, 2}, "lossy scale");
    expectNear(r.child.eulerAngles(), {0, 90, 0}, "euler");

    struct Case {
        const char* what;
        Vector3 in, point, direction, vector;
    };
    // The child's frame sits at (3, 2, 3), turned 90 degrees and scaled by 2. For unit z, a point
    // takes all three and gives (5, 2, 3), a direction takes the turn alone and gives (1, 0, 0),
    // and a vector takes turn and scale and gives (2, 0, 0).
    const Case cases[] = {
        {"origin", {0, 0, 0}, {3, 2, 3}, {0, 0, 0}, {0, 0, 0}},
        {"unit z", {0, 0, 1}, {5, 2, 3}, {1, 0, 0}, {2, 0, 0}},
        {"unit x", {1, 0, 0}, {3, 2, 1}, {0, 0, -1}, {0, 0, -2}},
    };
    for (const Case& c : cases) {
        expectNear(r.child.transformPoint(c.in), c.point, c.what);
        expectNear(r.child.transformDirection(c.in), c.direction, c.what);
        expectNear(r.child.transformVector(c.in), c.vector, c.what);
        // The inverses are fed the expected results and must give the input back.
        expectNear(r.child.inverseTransformPoint(c.point), c.in, c.what);
        expectNear(r.child.inverseTransformDirection(c.direction), c.in, c.what);
        expectNear(r.child.inverseTransformVector(c.vector), c.in, c.what);
    }
}

TEST(Transform, SettingWorldPoseUnderAParentWritesTheMatchingLocalPose) {
    Rig r;
    // The offset from the parent is (0, 0, 2). Undoing the turn makes it (-2, 0, 0), and undoing
    // the scale of 2 makes it (-1, 0, 0). The identity world rotation needs a local turn of -90
    // degrees, which is reported as 270.
    r.child.setPositionAndRotation({1, 2, 5}, Quaternion{1, 0, 0, 0});
    expectNear(r.child.position(), {1, 2, 5}, "position");
    expectNear(r.child.localPosition(), {-1, 0, 0}, "local position");
    expectNear(r.child.localEulerAngles(), {0, 270, 0}, "local euler");
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    struct Case {
        bool worldPositionStays;
        Vector3 position, localPosition, lossyScale;
    };
    // Keeping the world pose writes the parent's share, scale included, into the child's local
    // values. Keeping the local pose leaves (0, 0, 1) at scale 1, which now counts from the
    // world's origin.
    const Case cases[] = {
        {true, {3, 2, 3}, {3, 2, 3}, {2, 2, 2}},
        {false, {0, 0, 1}, {0, 0, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Rig r;
        r.child.setParent(nullptr, c.worldPositionStays);
        const char* what = c.worldPositionStays ? "world stays" : "local stays";
        expectNear(r.child.position(), c.position, what);
        expectNear(r.child.localPosition(), c.localPosition, what);
        expectNear(r.child.lossyScale(), c.lossyScale, what);
        EXPECT_EQ(r.parent.childCount(), 0u);
        // The detached child becomes a root beside its former parent.
        EXPECT_EQ(r.world.rootCount(), 2u);
    }
}

TEST(Transform, CyclesAndForeignParentsAreRefused) {
    engine::log::Capture log;
    Rig r;
    World other;
    // This would close a loop, and the next call would join objects of two worlds. Each is refused
    // with one logged error and leaves the hierarchy as it was.
    r.parent.setParent(&r.child);
    r.child.setParent(&other.createObject("x").transform());
    EXPECT_EQ(r.parent.parent(), nullptr);
    EXPECT_EQ(r.child.parent(), &r.parent);
    EXPECT_EQ(log.count(engine::log::Level::Error), 2u);
}

TEST(Transform, SiblingOrderAndPathLookUp) {
    World w;
    SceneObject& root = w.createObject("Rig");
    Transform& a = root.createChild("A").transform();
    Transform& b = root.createChild("B").transform();
    SceneObject& grip = b.object().createChild("Grip");
    grip.setActive(false);
    // The order goes from A, B to B, A; putting A at index 0 below pushes B back to 1.
    b.setAsFirstSibling();
    EXPECT_EQ(root.transform().child(0), &b);
    EXPECT_EQ(a.siblingIndex(), 1u);
    a.setSiblingIndex(0);
    EXPECT_EQ(b.siblingIndex(), 1u);

    EXPECT_EQ(root.transform().find("B/Grip"), &grip.transform()) << "inactive children are found by path";
    EXPECT_EQ(root.transform().find("B/Missing"), nullptr);
    EXPECT_EQ(w.find("Rig/B"), &b.object());
    // A bare name matches an object below the root too, whereas a name with slashes is followed as
    // a path.
    EXPECT_EQ(w.find("B"), &b.object());
    EXPECT_EQ(w.find("Rig/B/Grip"), nullptr) << "the world finds active objects only";
    EXPECT_EQ(w.find("Grip"), nullptr);
}

TEST(Transform, ChangesBumpTheWorldVersionAndTheStampsOfTheMovedSubtree) {
    Rig r;
    Transform& other = r.world.createObject("other").transform();
    (void)r.child.position();
    (void)other.position();
    // The poses are read before the stamps are taken, so a later difference comes from the move
    // and not from a first read.
    const auto version = r.world.transformVersion();
    const auto childStamp = r.child.changeStamp();
    const auto otherStamp = other.changeStamp();

    // Only the parent is written, yet the child's stamp must change as well. With the parent at
    // the origin the child's (0, 0, 1) turns to +x and doubles, giving (2, 0, 0).
    r.parent.setLocalPosition({0, 0, 0});
    EXPECT_GT(r.world.transformVersion(), version);
    EXPECT_NE(r.child.changeStamp(), childStamp) << "a moved parent moves its child";
    // The version is shared by the whole world, but a stamp belongs to one transform, so an
    // unrelated root keeps its own.
    EXPECT_EQ(other.changeStamp(), otherStamp);
    expectNear(r.child.position(), {2, 0, 0}, "child follows");

    const auto afterRead = r.child.changeStamp();
    r.child.setParent(nullptr);
    EXPECT_NE(r.child.changeStamp(), afterRead) << "reparenting counts as a change";
}

}  // namespace
