// The promise of the hot paths: once the buffers have grown to the scene, steps (with
// their contact callbacks) and queries allocate nothing. Counts every operator new.

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/AllocationCounter.h"
#include "PhysicsScene.h"

using namespace engine;

namespace {

// Counts contacts without writing anything.
struct Counter : Behaviour {
    // A plain number, because storing lines of text would itself allocate and spoil the
    // measurement.
    int calls = 0;
    void onTriggerEnter(Collider&) override { ++calls; }
    void onTriggerStay(Collider&) override { ++calls; }
    void onTriggerExit(Collider&) override { ++calls; }
    void onCollisionEnter(const Collision&) override { ++calls; }
    void onCollisionExit(const Collision&) override { ++calls; }
};

// Swings its object along x between -0.3 and 0.3, past both ends of the row of cells, so that
// contacts keep starting and ending during the measurement. One full swing takes 2 * pi / 0.05,
// about 126 physics steps.
struct Sweeper : Behaviour {
    float t = 0;
    void onPhysicsStep() override {
        t += 0.05f;
        transform().setPosition(Vector3(0.3f * std::sin(t), 0.05f, 0));
    }
};

TEST(Allocation, SteppingWithContactsAllocatesNothing) {
    test::Scene s;
    SceneObject& floor = s.object("Floor", Vector3(0, -0.5f, 0));
    s.box(floor, Vector3(4, 1, 4));
    for (int i = 0; i < 10; ++i) {
        SceneObject& cell = s.object("Cell", Vector3(-0.25f + 0.05f * static_cast<float>(i), 0.05f, 0));
        s.box(cell, Vector3(0.04f), true);
        cell.addComponent<Counter>();
    }
    for (int i = 0; i < 6; ++i) {
        SceneObject& piece = s.object("Piece", Vector3(-0.2f + 0.08f * static_cast<float>(i), 0.1f, 0));
        // Interpolation is on so that the blending of shown poses is measured along with the
        // steps.
        s.body(piece).setInterpolation(RigidbodyInterpolation::Interpolate);
        s.box(piece, Vector3(0.04f));
        // The position is in world space, 0.04 above the piece. The segment has no body of its own
        // and joins the piece's, so bodies made of several boxes are covered too.
        SceneObject& seg = s.object("Segment", Vector3(-0.2f + 0.08f * static_cast<float>(i), 0.14f, 0), &piece.transform());
        s.box(seg, Vector3(0.04f));
        piece.addComponent<Counter>();
    }
    SceneObject& hand = s.object("Hand", Vector3(0, 0.05f, 0));
    s.body(hand, true);
    s.sphere(hand, 0.03f, true);
    auto& handCount = hand.addComponent<Counter>();
    hand.addComponent<Sweeper>();
    // 300 frames of 0.015 s are 4.5 s, about 225 physics steps of 0.02 s. The hand has crossed the
    // whole row several times by then, so the measured part meets no larger scene than the warm-up
    // did.
    for (int i = 0; i < 300; ++i) s.world.step(0.015f);  // grow every buffer
    const long before = tess::allocationCount();
    const int callsBefore = handCount.calls;
    for (int i = 0; i < 200; ++i) s.world.step(0.015f);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // Without this check the zero above would also pass in a scene where nothing touches.
    EXPECT_GT(handCount.calls, callsBefore) << "the hand kept touching things";
}

TEST(Allocation, QueriesAllocateNothing) {
    test::Scene s;
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = s.object("Box", Vector3(0.05f * static_cast<float>(i), 0, 0));
        // Every second box is a trigger, so the queries meet both kinds.
        s.box(o, Vector3(0.04f), i % 2 == 0);
    }
    SceneObject& piece = s.object("Piece", Vector3(0, 1, 0));
    s.body(piece);
    s.box(piece, Vector3(0.1f));
    // Fewer places than hits: a sphere of radius 0.5 around the origin reaches 11 of the boxes, so
    // the full output array is exercised as well.
    Collider* out[6];
    RaycastHit hit, hits[6];
    s.physics().overlapSphere(Vector3(0), 0.5f, out);  // first calls may size the buffers
    s.physics().raycastAll(Ray(Vector3(-1, 0, 0), Vector3(1, 0, 0)), hits);
    const long before = tess::allocationCount();
    for (int i = 0; i < 50; ++i) {
        // The centre shifts by 0.01 each round, so the set of boxes found changes from call to
        // call.
        s.physics().overlapSphere(Vector3(0.01f * static_cast<float>(i), 0, 0), 0.2f, out);
        s.physics().overlapBox(Vector3(0), Vector3(0.3f), out);
        s.physics().raycast(Ray(Vector3(-1, 0, 0), Vector3(1, 0, 0)), hit);
        s.physics().raycastAll(Ray(Vector3(-1, 0, 0), Vector3(1, 0, 0)), hits);
        s.physics().sphereCast(Ray(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 0.05f, hit);
        s.physics().boxCast(Vector3(-1, 0, 0), Vector3(0.02f), Vector3(1, 0, 0), hit);
    }
    EXPECT_EQ(tess::allocationCount() - before, 0);
}

TEST(Allocation, ResizingTheBoxesOfABodyAndSwitchingItsKindAllocateNothing) {
    test::Scene s;
    SceneObject& piece = s.object("Piece", Vector3(0, 1, 0));
    Rigidbody& body = s.body(piece);
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 5; ++i) {
        SceneObject& seg = s.object("Segment", Vector3(0.03f * static_cast<float>(i), 1, 0), &piece.transform());
        boxes.push_back(&s.box(seg, Vector3(0.03f)));
    }
    // Odd rounds shrink the boxes and make the body dynamic, even rounds restore them and make it
    // kinematic. Both changes are made before the step, so the step has to take them in together.
    auto cycle = [&](int i) {
        const float size = i % 2 ? 0.018f : 0.03f;  // held small, placed full
        for (BoxCollider* b : boxes) b->setSize(Vector3(size));
        body.setKinematic(i % 2 == 0);
        s.world.step(0.015f);
    };
    // Ten rounds pass through both sizes and both kinds five times before the count is read.
    for (int i = 0; i < 10; ++i) cycle(i);
    const long before = tess::allocationCount();
    for (int i = 0; i < 20; ++i) cycle(i);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // Round 19 is odd, hence 0.018. Nothing touches the piece, so it does not turn and its world
    // bounds keep the size of the box.
    EXPECT_NEAR(boxes[0]->bounds().size().x, 0.018f, 1e-5f);  // resized in place: the last, held size
}

}  // namespace
