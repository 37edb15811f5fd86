// The fixed step: callbacks before each step, several steps in a long frame, none at
// time scale 0, and the same trajectory for the same inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/physics/Joint.h"

using namespace engine;

namespace {

struct StepWatch : Behaviour {
    std::vector<float> heights;  // body height seen by each physics-step callback
    // Reads the body and not the transform, so the object needs a Rigidbody by the time of the
    // first step.
    void onPhysicsStep() override { heights.push_back(getComponent<Rigidbody>()->position().y); }
};

TEST(Stepping, StepsFollowTheClockAndTheCallbackRunsBeforeEachStep) {
    struct Case {
        const char* name;
        float timeScale;
        float frame;
        std::size_t steps;
    };
    // The step count is the scaled frame time divided by 0.02: 0.1 gives five steps, while 0.01 is
    // too short for one. Each case gets its own scene, so time left over from a short frame can't
    // add a step to the next case.
    const Case cases[] = {
        {"one step", 1.0f, 0.02f, 1},
        {"long frame", 1.0f, 0.1f, 5},
        {"short frame", 1.0f, 0.01f, 0},
        {"paused", 0.0f, 0.1f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Scene s;
        SceneObject& o = s.object("Ball", Vector3(0, 10, 0));
        s.body(o);
        s.sphere(o, 0.1f);
        auto& watch = o.addComponent<StepWatch>();
        s.world.clock().setTimeScale(c.timeScale);
        s.world.step(c.frame);
        // This has to be an ASSERT, because the checks below index into `heights`.
        ASSERT_EQ(watch.heights.size(), c.steps);
        if (c.steps == 0) {
            EXPECT_EQ(o.transform().position().y, 10.0f);
        }
        if (c.steps >= 2) {
            // The height is still exactly 10 because the callback runs before gravity has moved
            // the body.
            EXPECT_EQ(watch.heights[0], 10.0f);
            EXPECT_LT(watch.heights[1], 10.0f) << "the second callback sees the first step's result";
        }
    }
}

TEST(Stepping, APhysicsMadeByHandStepsAndMayGoBeforeItsWorld) {
    World world;
    world.clock().setFixedDeltaTime(0.02f);
    SceneObject& o = world.createObject("Ball");
    o.transform().setPosition(Vector3(0, 1, 0));
    {
        // The inner scope ends the physics while the world and its components live on.
        // `Physics::of` must find this instance and not make a second one.
        Physics physics(world);
        EXPECT_EQ(&Physics::of(world), &physics);
        o.addComponent<Rigidbody>();
        o.addComponent<SphereCollider>();
        // The joint goes on after the Rigidbody, since it needs one on its object.
        o.addComponent<FixedJoint>().setBreakForce(1e9f);
        world.step(0.02f);
    }
    o.setActive(false);  // components outlive their physics quietly
    o.setActive(true);   // and a new one is made on first use
    EXPECT_NE(world.findFixedStepSystem<Physics>(), nullptr);
}

std::vector<Vector3> pileTrajectory() {
    test::Scene s;
    SceneObject& floor = s.object("Floor", Vector3(0, -0.5f, 0));
    s.box(floor, Vector3(4, 1, 4));
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 12; ++i) {
        // The remainders of i shift the boxes sideways and each gets its own rotation, so they
        // fall into an uneven pile. With many contacts at once, any change in the order they are
        // solved in would soon show in the positions.
        SceneObject& o = s.object("Box", Vector3(0.03f * static_cast<float>(i % 3), 0.2f + 0.12f * i, 0.02f * (i % 2)));
        o.transform().setRotation(glm::angleAxis(0.3f * i, glm::normalize(Vector3(1, 2, 3))));
        s.body(o);
        s.box(o, Vector3(0.1f));
        boxes.push_back(&o);
    }
    std::vector<Vector3> out;
    for (int step = 0; step < 150; ++step) {
        s.steps(1);
        // Sample i belongs to box i % 12 after step i / 12, counted from 0: sample 25 is box 1 in
        // step 2.
        for (SceneObject* o : boxes) out.push_back(o->transform().position());
    }
    return out;
}

TEST(Stepping, SameInputsGiveTheSameTrajectory) {
    const std::vector<Vector3> a = pileTrajectory();
    const std::vector<Vector3> b = pileTrajectory();
    ASSERT_EQ(a.size(), b.size());
    // The comparison is exact, without a tolerance, and stops at the first difference, so the
    // sample number shows where the two runs part.
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "sample " << i;
}

}  // namespace
