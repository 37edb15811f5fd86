// Small scenes for the physics tests: a world, helpers that build bodies and colliders,
// and a behaviour that writes every contact callback it gets into a journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {

using Journal = std::vector<std::string>;

// Writes "tag:callback:other" for each contact callback, and "tag:step" for physics steps
// when asked.
class ContactLog : public engine::Behaviour {
public:
    // The journal is held by reference and must outlive this component. Several logs can share one
    // journal, which then also shows the order of callbacks across objects.
    ContactLog(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    bool noteSteps = false;
    // A copy, so a test can read the contact after the callback has returned. Later hits overwrite
    // it, and an exit leaves it as it was.
    engine::Collision lastEnter;
    // Stays at -1 until a joint breaks, so a reported force of 0 could still be told from no
    // break.
    float lastBreakForce = -1.0f;

protected:
    void onPhysicsStep() override {
        if (noteSteps) _journal.push_back(_tag + ":step");
    }
    void onTriggerEnter(engine::Collider& o) override { note("enter", o); }
    void onTriggerStay(engine::Collider& o) override { note("stay", o); }
    void onTriggerExit(engine::Collider& o) override { note("exit", o); }
    void onCollisionEnter(const engine::Collision& c) override {
        lastEnter = c;
        note("hit", *c.collider);
    }
    void onCollisionExit(const engine::Collision& c) override { note("left", *c.collider); }
    void onJointBreak(float force) override {
        lastBreakForce = force;
        _journal.push_back(_tag + ":break");
    }

private:
    // The last part is the name of the other scene object, not its tag: a log tagged "lamp" that
    // hits an object named "Floor" writes "lamp:hit:Floor".
    void note(const char* what, engine::Collider& other) {
        _journal.push_back(_tag + ":" + what + ":" + other.object().name());
    }
    Journal& _journal;
    std::string _tag;
};

struct Scene {
    Journal journal;  // before the world: its teardown still sends exits
    engine::World world;

    // The fixed step equals the frame time used in `steps()`, so each of those frames holds one
    // physics step. Changing one without the other would break the step counts the tests rely on.
    Scene() { world.clock().setFixedDeltaTime(0.02f); }
    engine::Physics& physics() { return engine::Physics::of(world); }

    // The position is in world space even with a parent: a child placed at (0, 0, 2) under a
    // parent at (0, 0, 2) sits right on it, not at z = 4.
    engine::SceneObject& object(const std::string& name, engine::Vector3 pos, engine::Transform* parent = nullptr) {
        engine::SceneObject& o = world.createObject(name, parent);
        o.transform().setPosition(pos);
        return o;
    }
    engine::BoxCollider& box(engine::SceneObject& o, engine::Vector3 size, bool trigger = false) {
        auto& c = o.addComponent<engine::BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return c;
    }
    engine::SphereCollider& sphere(engine::SceneObject& o, float radius, bool trigger = false) {
        auto& c = o.addComponent<engine::SphereCollider>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return c;
    }
    engine::Rigidbody& body(engine::SceneObject& o, bool kinematic = false) {
        auto& rb = o.addComponent<engine::Rigidbody>();
        rb.setKinematic(kinematic);
        return rb;
    }
    ContactLog& log(engine::SceneObject& o, const std::string& tag) {
        return o.addComponent<ContactLog>(journal, tag);
    }
    // One frame of exactly `steps` fixed steps.
    void steps(int n) {
        // Runs n separate frames of one step each, so end-of-frame work such as destroying
        // components happens after every step. A test that needs several steps inside one frame
        // calls `world.step` itself with a longer time.
        for (int i = 0; i < n; ++i) world.step(0.02f);
    }
    Journal take() {
        Journal j = std::move(journal);
        // A moved-from vector is valid but its content is unspecified, so it is cleared
        // explicitly. The next `take()` then returns only what was written after this one.
        journal.clear();
        return j;
    }
};

}  // namespace test
