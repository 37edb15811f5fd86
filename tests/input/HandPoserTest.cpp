// The visible hand: its model mirrors the tracked skeleton, and the poser moves it toward
// the tracked bones, smoothed or at once, only while tracking is trusted, with the
// pinching fingers held while the hand holds something.
#include <gtest/gtest.h>

#include "core/state/State.h"
#include "input/Controller.h"
#include "input/HandModel.h"
#include "input/HandPoser.h"
#include "tests/input/InputWorld.h"
#include "tests/meshing/MeshChecks.h"
#include "tests/support/AllocationCounter.h"

using namespace test;
using platform::TrackingConfidence;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares each component on its own, so the tolerance is per axis and not a distance.
void expectNear(const Vector3& a, const Vector3& b, const std::string& what, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}
// Same rotation (q and -q alike).
void expectSame(const Quaternion& a, const Quaternion& b, const std::string& what, float eps = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them. The
    // default tolerance of 1e-4 therefore lets through a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, eps) << what;
}

Side SideOf(Hand hand) { return hand == Hand::left ? Side::Left : Side::Right; }

// Two complete hands in one world, each with a controller, a built model and a poser that links
// them to the tracked bones. A test changes the simulated hand, runs frames, and compares model()
// with tracked().
struct PosedHands {
    InputWorld w;
    // Initialized from `w`, so it has to be declared after it.
    State& state = w.world.services().get<State>();
    struct One {
        Tessorin::Controller* controller;
        HandModel::Built model;
        HandPoser* poser;
    };
    // Indexed by the value of Hand; the tests below use 0 for the left hand and 1 for the right.
    One hands[2];

    PosedHands() {
        w.sim->useHands();
        for (Hand hand : {Hand::left, Hand::right}) {
            One& one = hands[static_cast<int>(hand)];
            one.controller = &w.world.createObject("Controller").addComponent<Tessorin::Controller>();
            one.controller->hand = hand;
            one.model = HandModel::Build(w.world.createObject("Hand"), hand);
            one.poser = &one.model.root->addComponent<HandPoser>();
            one.poser->hand = hand;
            one.poser->_controller = one.controller;
            // The poser moves the bones of this very model, so what model() returns is what the
            // mesh is skinned to.
            one.poser->_handBones = one.model.bones;
            w.sim->setHandPose(SideOf(hand), {{hand == Hand::left ? -0.2f : 0.2f, 1.2f, 0.3f}, Quaternion(1, 0, 0, 0)});
        }
        // 25 frames outlast the 20-frame confidence window, so each test starts from a mean made
        // up of fully trusted frames.
        w.frames(25);  // the confidence mean fills
    }
    // Asks the poser for the bone it drives, not the tracker, so a comparison with tracked() shows
    // whether posing took place.
    engine::Transform& model(Hand hand, BoneId id) {
        engine::Transform* t = nullptr;
        EXPECT_TRUE(hands[static_cast<int>(hand)].poser->TryGetPosedBone(id, t));
        return *t;
    }
    // This lookup does not report a missing bone. It relies on the constructor's frames having
    // delivered the skeletons.
    engine::Transform& tracked(Hand hand, BoneId id) { return w.tracking.GetBoneUnsafe(hand, id); }
    // Takes effect in the next frame. The rotation is always identity, so only the position of the
    // hand changes.
    void moveWrist(Hand hand, Vector3 to) { w.sim->setHandPose(SideOf(hand), {to, Quaternion(1, 0, 0, 0)}); }
};

}  // namespace

TEST(HandModel, MirrorsTheTrackedSkeletonAndIsMadeOfClosedCapsules) {
    InputWorld w;
    for (Hand hand : {Hand::left, Hand::right}) {
        HandModel::Built parts = HandModel::Build(w.world.createObject("Hand"), hand);
        ASSERT_EQ(parts.bones.size(), 23u);
        for (const HandBone& b : parts.bones) {
            engine::Transform* t = b.bone.Transform.get();
            EXPECT_EQ(t->object().name(), HandModel::BoneName(b.id));
            // A bone whose parent is Invalid is the top of the hierarchy and has no parent name to
            // compare.
            const BoneId up = BoneParent(b.id);
            if (up != BoneId::Invalid) {
                EXPECT_EQ(t->parent()->object().name(), HandModel::BoneName(up));
            }
        }
        const engine::Mesh& mesh = *parts.renderer->sharedMesh();
        // Capsules of 34 vertices (four rings of 8, two poles) and 64 triangles, each closed
        // and facing out.
        constexpr int kVerts = 34, kIndices = 64 * 3;
        // The counts agree with each other: four rings make three bands of 16 triangles, 48 in
        // all, and each pole closes with a fan of 8, giving 48 + 16 = 64.
        const auto tris = mesh.triangles();
        ASSERT_EQ(mesh.vertexCount() % kVerts, 0);
        ASSERT_EQ(tris.size(), static_cast<std::size_t>(mesh.vertexCount() / kVerts * kIndices));
        // Capsules lie one after another in both arrays: capsule 2 owns vertices 68 to 101 and
        // indices 384 to 575.
        for (int c = 0; c < mesh.vertexCount() / kVerts; ++c) {
            const std::vector<Vector3> v(mesh.vertices().begin() + c * kVerts, mesh.vertices().begin() + (c + 1) * kVerts);
            std::vector<int> t(tris.begin() + c * kIndices, tris.begin() + (c + 1) * kIndices);
            // The checker gets only this capsule's vertices, so the indices are shifted to start
            // at 0. For capsule 2, index 70 becomes 2; an index into another capsule would fall
            // outside 0 to 33.
            for (int& i : t) i -= c * kVerts;
            EXPECT_EQ(meshcheck::closedAndOutward(v, t), "") << c;
        }
        // One bind pose for each of the 23 bones. The loop below steps by 17, half a capsule, so
        // it samples two vertices of each.
        ASSERT_EQ(mesh.bindposes().size(), 23u);
        // In the rest pose every vertex is drawn where the mesh has it.
        for (int i = 0; i < mesh.vertexCount(); i += 17)
            expectNear(parts.renderer->skinnedVertex(i), mesh.vertices()[static_cast<std::size_t>(i)], "rest");
    }
}

TEST(HandPoser, WithoutSmoothingTheModelTakesTheTrackedPoseInTheFrame) {
    PosedHands h;
    // Curl and wrist change together, so one frame has to carry both joint rotations and the
    // hand's position.
    h.w.sim->setFingerCurl(Side::Right, platform::HandFinger::Middle, 30.f);
    h.moveWrist(Hand::right, {0.25f, 1.1f, 0.35f});
    h.w.frame();
    expectNear(h.model(Hand::right, BoneId::Hand_Start).position(), h.tracked(Hand::right, BoneId::Hand_Start).position(), "wrist");
    expectSame(h.model(Hand::right, BoneId::Hand_Start).rotation(), h.tracked(Hand::right, BoneId::Hand_Start).rotation(), "wrist");
    // Joints turn as the tracked ones do, so the tips land on the tracked tips.
    for (BoneId tip : {BoneId::Hand_Thumb_Tip, BoneId::Hand_Index_Tip, BoneId::Hand_Middle_Tip, BoneId::Hand_Pinky_Tip})
        expectNear(h.model(Hand::right, tip).position(), h.tracked(Hand::right, tip).position(), HandModel::BoneName(tip));
    expectNear(h.model(Hand::left, BoneId::Hand_Index_Tip).position(), h.tracked(Hand::left, BoneId::Hand_Index_Tip).position(),
               "left hand");
}

// Each set has its own rate, and a frame covers the fraction kDt * rate of the remaining way, at
// most all of it. If kDt were 0.01, rate 35 would cover 0.35 of the way and rate 20 would cover
// 0.2, while 300 would be cut from 3 to 1 and arrive at once.
TEST(HandPoser, WithSmoothingTheModelGlidesAtTheRatesOfItsSet) {
    PosedHands h;
    h.state.settings.handSmoothing.Set(true, true);
    const Vector3 from = h.model(Hand::right, BoneId::Hand_Start).position();
    const Vector3 to = from + Vector3(0.1f, 0, 0);
    struct Case {
        const char* what;
        bool passthrough, holding;
        float rate;
    };
    for (const Case& k : {Case{"holding nothing", false, false, 35}, Case{"holding a piece", false, true, 20},
                          Case{"passthrough", true, false, 300}}) {
        h.state.settings.passthrough.Set(k.passthrough, true);
        h.hands[1].controller->SetGrabbingPiece(k.holding);
        h.moveWrist(Hand::right, from);
        // The 40 frames bring the model back to `from`; otherwise the rest of the previous case's
        // glide would distort the single frame measured next.
        h.w.frames(40);
        h.moveWrist(Hand::right, to);
        h.w.frame();
        const float t = std::min(1.f, InputWorld::kDt * k.rate);
        expectNear(h.model(Hand::right, BoneId::Hand_Start).position(), from + (to - from) * t, k.what);
    }
}

// A low reading counts 0.5 and a high one 1, with weight 1.5 for the hand and 1 each for thumb and
// index. Low hand, high thumb and low index give (0.75 + 1 + 0.5) / 3.5 = 0.64. The floor must be
// exceeded, not just reached, so 0.5 does not pose at a floor of 0.5.
TEST(HandPoser, PosesOnlyAboveTheConfidenceFloorForSmoothingAndHolding) {
    struct Case {
        const char* what;
        TrackingConfidence hand, thumb, index;  // the frame confidence: their weighted mean
        bool smoothing, holding, posed;
    };
    const auto L = TrackingConfidence::Low, H = TrackingConfidence::High;
    for (const Case& k : {Case{"0.5 is the floor itself", L, L, L, false, false, false},
                          Case{"0.5 holding, at its floor too", L, L, L, false, true, false},
                          Case{"0.64 without smoothing", L, H, L, false, false, true},
                          Case{"0.64 smoothing, holding nothing: below 0.65", L, H, L, true, false, false},
                          Case{"0.64 smoothing, holding: above 0.55", L, H, L, true, true, true}}) {
        // New hands for each case, so neither the confidence window nor the pose of the previous
        // one carries over.
        PosedHands h;
        h.state.settings.handSmoothing.Set(k.smoothing, true);
        h.hands[0].controller->SetGrabbingPiece(k.holding);
        h.w.sim->setHandConfidence(Side::Left, k.hand);
        h.w.sim->setFingerConfidence(Side::Left, platform::HandFinger::Thumb, k.thumb);
        h.w.sim->setFingerConfidence(Side::Left, platform::HandFinger::Index, k.index);
        // Replaces the whole 20-frame window with the new confidence; high values left from the
        // setup would lift the mean above the figure being tested.
        h.w.frames(25);
        const Vector3 before = h.model(Hand::left, BoneId::Hand_Start).position();
        h.moveWrist(Hand::left, before + Vector3(0, 0.2f, 0));
        // Enough frames for a smoothed hand to get well on its way: the check asks only for more
        // than 0.1 of the 0.2 move, so it does not depend on the glide rate.
        h.w.frames(30);
        const bool moved = glm::length(h.model(Hand::left, BoneId::Hand_Start).position() - before) > 0.1f;
        EXPECT_EQ(moved, k.posed) << k.what;
    }
}

// Outside passthrough, holding locks thumb and index whatever is drawn; the virtual-room case has
// style 0 and still locks. In passthrough only style 2 locks, while styles 1 and 0 let all fingers
// follow.
TEST(HandPoser, HoldingKeepsThumbAndIndexWhileTheOtherFingersFollow) {
    struct Case {
        const char* what;
        bool passthrough;
        int style;
        bool locked;
    };
    for (const Case& k : {Case{"virtual room", false, 0, true}, Case{"passthrough, overlay", true, 2, true},
                          Case{"passthrough, outline", true, 1, false}, Case{"passthrough, no hand", true, 0, false}}) {
        PosedHands h;
        h.state.settings.passthrough.Set(k.passthrough, true);
        h.state.settings.handStyle.Set(k.style, true);
        // The local rotation is kept because it describes the joint's own bend and ignores
        // movement of the wrist.
        const Quaternion index = h.model(Hand::right, BoneId::Hand_Index2).localRotation();
        h.hands[1].controller->SetGrabbingPiece(true);
        h.w.frame();  // the locks are set after this frame
        EXPECT_EQ(h.hands[1].poser->_lockThumb, k.locked) << k.what;
        EXPECT_EQ(h.hands[1].poser->_lockIndex, k.locked) << k.what;
        // The curl comes after the frame that set the locks. Set earlier, it would be posed before
        // the lock could hold the index finger.
        h.w.sim->setFingerCurl(Side::Right, platform::HandFinger::Index, 40.f);
        h.w.sim->setFingerCurl(Side::Right, platform::HandFinger::Middle, 40.f);
        h.w.frames(3);
        // 0.9999 allows about 1.6 degrees of drift. A joint that followed the 40 degree curl would
        // score cos(20°) = 0.94, so held and followed are clearly apart.
        const bool indexHeld = std::abs(glm::dot(h.model(Hand::right, BoneId::Hand_Index2).localRotation(), index)) > 0.9999f;
        EXPECT_EQ(indexHeld, k.locked) << k.what;
        expectNear(h.model(Hand::right, BoneId::Hand_Middle_Tip).position(),
                   h.tracked(Hand::right, BoneId::Hand_Middle_Tip).position(), k.what);
        // Letting go frees them in the next frame.
        h.hands[1].controller->SetGrabbingPiece(false);
        // Two frames, because the locks change after a frame has posed the hand: the first clears
        // them and the second can bring the index finger to the tracked tip.
        h.w.frames(2);
        EXPECT_FALSE(h.hands[1].poser->_lockIndex) << k.what;
        expectNear(h.model(Hand::right, BoneId::Hand_Index_Tip).position(),
                   h.tracked(Hand::right, BoneId::Hand_Index_Tip).position(), k.what);
    }
}

TEST(Allocation, ASteadyFrameOfTwoPosedHandsAllocatesNothing) {
    PosedHands h;
    // Smoothing is switched on so that the gliding path is the one measured.
    h.state.settings.handSmoothing.Set(true, true);
    auto frame = [&](int f) {
        for (Hand hand : {Hand::left, Hand::right})
            h.moveWrist(hand, {hand == Hand::left ? -0.2f : 0.2f, 1.2f + 0.001f * static_cast<float>(f), 0.3f});
        // The curl changes from frame to frame, so the measured frames have new finger poses to
        // work on as well as new wrist positions.
        h.w.sim->setFingerCurl(Side::Left, platform::HandFinger::Ring, static_cast<float>(f % 30));
        h.w.frame();
    };
    // Three unmeasured frames come first, so that storage set up on first use is not charged to
    // the steady state.
    for (int f = 0; f < 3; ++f) frame(f);
    // The counter is a running total, so only the difference over the 37 frames from 3 to 39
    // matters. Nothing else that allocates may be placed between the two readings.
    const long before = tess::allocationCount();
    for (int f = 3; f < 40; ++f) frame(f);
    EXPECT_EQ(tess::allocationCount() - before, 0);
}
