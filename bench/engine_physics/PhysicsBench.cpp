// A puzzle-sized physics scene (60 pieces of 5 box segments, 2 hand trigger spheres,
// 200 static cell triggers on a floor): the median fixed step through the engine, the
// same scene stepped on raw Bullet in the same run (our cost over Bullet's as a ratio),
// and 1,000 fingertip-sized overlap-sphere queries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Time per step for both scenes, about 11.1 ms.
constexpr float kStep = 1.0f / 90.0f;
constexpr float kCell = 0.03f;
constexpr int kPieces = 60;
constexpr int kSegments = 5;
// Segment offsets of a piece in cells: an L of five.
const Vector3 kShape[kSegments] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Rows of ten, 0.14 apart in x and 0.16 in z. Piece 23 is column 3 of row 2, at x = -0.18 and z =
// -0.08. The widest piece spans three cells, 0.09, so neighbours start apart.
Vector3 piecePosition(int i) { return Vector3(-0.6f + 0.14f * static_cast<float>(i % 10), 0.05f, -0.4f + 0.16f * static_cast<float>(i / 10)); }
// A block of 10 by 4 by 5 cells, filled along x, then y, then z. Cell 57 is column 7, height 1,
// layer 1: (0.06, 0.045, -0.045). The lowest centres lie half a cell above y = 0, so those cells
// stand on the floor.
Vector3 cellPosition(int i) {
    return Vector3(-0.15f + kCell * static_cast<float>(i % 10), 0.015f + kCell * static_cast<float>((i / 10) % 4),
                   -0.075f + kCell * static_cast<float>(i / 40));
}
// The hands circle the origin at radius 0.3, half a turn apart. At 0.02 radians per step a lap
// takes about 314 steps.
Vector3 handPosition(int hand, int step) {
    const float a = 0.02f * static_cast<float>(step) + 3.14159f * static_cast<float>(hand);
    return Vector3(0.3f * std::cos(a), 0.04f, 0.3f * std::sin(a));
}
// Each step one piece is kicked up, so the pile never falls asleep.
Vector3 kick(int step) { return Vector3(0.05f * std::sin(static_cast<float>(step)), 1.2f, 0.0f); }

// Sorts the caller's samples in place. An even count yields the upper of the two middle values:
// index 1000 of 2000.
double median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// --- the scene through the engine ---
struct EngineScene {
    World world;
    // Plain pointers to components that live in world, valid as long as their objects do.
    std::vector<Rigidbody*> pieces;
    Transform* hands[2] = {};
    int steps = 0;

    EngineScene() {
        // The same value step() passes to world.step, to match the one step of kStep the raw scene
        // takes.
        world.clock().setFixedDeltaTime(kStep);
        SceneObject& floor = world.createObject("Floor");
        floor.transform().setPosition(Vector3(0, -0.5f, 0));
        // One unit high around y = -0.5, so the top face is at y = 0. The raw floor has the same
        // measures, given as half extents.
        floor.addComponent<BoxCollider>().setSize(Vector3(4, 1, 4));
        for (int i = 0; i < 200; ++i) {
            SceneObject& cell = world.createObject("Cell");
            cell.transform().setPosition(cellPosition(i));
            cell.transform().setLocalScale(Vector3(kCell));
            auto& box = cell.addComponent<BoxCollider>();
            box.setTrigger(true);
        }
        for (int i = 0; i < kPieces; ++i) {
            SceneObject& piece = world.createObject("Piece");
            piece.transform().setPosition(piecePosition(i));
            auto& rb = piece.addComponent<Rigidbody>();
            rb.setMass(0.1f);
            // The five boxes hang two levels below the Rigidbody and have no body of their own;
            // the raw scene expresses the same piece as one compound shape.
            SceneObject& parent = piece.createChild("Segments");
            for (int s = 0; s < kSegments; ++s) {
                SceneObject& seg = parent.createChild("Segment");
                seg.transform().setLocalPosition(kShape[s] * kCell);
                seg.transform().setLocalScale(Vector3(kCell));
                seg.addComponent<BoxCollider>().setSize(Vector3(1.0f));
            }
            pieces.push_back(&rb);
        }
        for (int h = 0; h < 2; ++h) {
            SceneObject& hand = world.createObject("Hand");
            hand.transform().setPosition(handPosition(h, 0));
            hand.addComponent<Rigidbody>().setKinematic(true);
            auto& tip = hand.addComponent<SphereCollider>();
            tip.setRadius(0.012f);
            tip.setTrigger(true);
            hands[h] = &hand.transform();
        }
    }
    void step() {
        ++steps;
        for (int h = 0; h < 2; ++h) hands[h]->setPosition(handPosition(h, steps));
        // A velocity change does not depend on mass, which is why the raw scene can add the same
        // vector to the linear velocity. The index advances with steps, so a given piece is kicked
        // once in 60 steps.
        pieces[steps % kPieces]->addForce(kick(steps), ForceMode::VelocityChange);
        world.step(kStep);
    }
};

// --- the same scene on Bullet alone ---
struct RawScene {
    // Declaration order matters: the Bullet world keeps pointers to the four members before it,
    // and members are destroyed in reverse, so it goes before them. Objects likewise go before the
    // shapes they point to.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> pieces;
    btCollisionObject* hands[2] = {};
    int steps = 0;

    static btTransform at(const Vector3& p) { return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)); }

    // Takes half extents, as Bullet does. The margin is a tenth of the x half extent, capped at
    // 0.004: a segment with half extent 0.015 gets 0.0015, the floor gets the cap. The shape stays
    // owned by shapes.
    btBoxShape* box(const btVector3& half) {
        auto b = std::make_unique<btBoxShape>(half);
        b->setMargin(std::min(0.004f, 0.1f * half.x()));
        btBoxShape* raw = b.get();
        shapes.push_back(std::move(b));
        return raw;
    }
    // Adds a body-less object in the static group, masked against that group, so floor and cells
    // are never paired with one another. The returned pointer stays valid because objects keeps
    // the allocation.
    btCollisionObject* object(btCollisionShape* shape, const btTransform& t, int flags) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(t);
        o->setCollisionFlags(flags);
        btCollisionObject* raw = o.get();
        world.addCollisionObject(raw, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
        return raw;
    }

    RawScene() {
        // Makes the distance at which contacts are dropped follow the size of the shapes instead
        // of one fixed length.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                      btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        world.setGravity(btVector3(0, -9.81f, 0));
        object(box(btVector3(2, 0.5f, 2)), at(Vector3(0, -0.5f, 0)), btCollisionObject::CF_STATIC_OBJECT);
        btBoxShape* cellShape = box(btVector3(kCell / 2, kCell / 2, kCell / 2));
        for (int i = 0; i < 200; ++i)
            object(cellShape, at(cellPosition(i)),
                   btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        btBoxShape* segShape = box(btVector3(kCell / 2, kCell / 2, kCell / 2));
        for (int i = 0; i < kPieces; ++i) {
            // The false leaves out the tree over the children, so Bullet goes through the five
            // segments one by one.
            auto compound = std::make_unique<btCompoundShape>(false);
            btScalar masses[kSegments];
            for (int s = 0; s < kSegments; ++s) {
                compound->addChildShape(at(kShape[s] * kCell), segShape);
                masses[s] = 0.1f / kSegments;
            }
            // Bullet expects a body's origin at its centre of mass, with axes that make the
            // inertia diagonal. For this L the centre is (0.6, 0.2, 0.2) cells, or (0.018, 0.006,
            // 0.006), so the children are re-expressed relative to the principal frame.
            btTransform principal;
            btVector3 inertia;
            compound->calculatePrincipalAxisTransform(masses, principal, inertia);
            for (int s = 0; s < kSegments; ++s)
                compound->updateChildTransform(s, principal.inverse() * compound->getChildTransform(s), false);
            // The updates above skip the bounds because of their last argument, false; this
            // computes them once for all five.
            compound->recalculateLocalAabb();
            btRigidBody::btRigidBodyConstructionInfo info(0.1f, nullptr, compound.get(), inertia);
            // Multiplying by principal undoes the shift of the children, so the segments start
            // where the engine scene puts them.
            info.m_startWorldTransform = at(piecePosition(i)) * principal;
            info.m_linearSleepingThreshold = 0.02f;
            info.m_angularSleepingThreshold = 0.05f;
            auto body = std::make_unique<btRigidBody>(info);
            world.addRigidBody(body.get());
            pieces.push_back(body.get());
            shapes.push_back(std::move(compound));
            objects.push_back(std::move(body));
        }
        auto tip = std::make_unique<btSphereShape>(0.012f);
        for (int h = 0; h < 2; ++h) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(tip.get());
            o->setWorldTransform(at(handPosition(h, 0)));
            // Moved by hand and without contact response, the raw counterpart of a kinematic
            // trigger.
            o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            o->setActivationState(DISABLE_DEACTIVATION);
            // The mask leaves out only other kinematic objects: hands can meet cells and pieces
            // but not each other.
            world.addCollisionObject(o.get(), btBroadphaseProxy::KinematicFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::KinematicFilter);
            hands[h] = o.get();
            objects.push_back(std::move(o));
        }
        // Moved only after the loop, because both hands take their pointer from tip, which is null
        // after the move.
        shapes.push_back(std::move(tip));
    }
    // Runs before any member is destroyed. Objects are declared after the world and so die first;
    // without this the world would be left with dangling pointers.
    ~RawScene() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    void step() {
        ++steps;
        for (int h = 0; h < 2; ++h) hands[h]->setWorldTransform(at(handPosition(h, steps)));
        btRigidBody* p = pieces[steps % kPieces];
        const Vector3 k = kick(steps);
        p->setLinearVelocity(p->getLinearVelocity() + btVector3(k.x, k.y, k.z));
        // Setting a velocity does not wake a sleeping body, so it is activated explicitly.
        p->activate(true);
        // Zero substeps switches off Bullet's time accumulator: each call makes exactly one step
        // of kStep.
        world.stepSimulation(kStep, 0, kStep);
    }
};

template <class Scene>
double timeStep(Scene& s) {
    const auto t0 = std::chrono::steady_clock::now();
    s.step();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count();
}

// Steps both scenes in turn within each iteration, so changes in machine speed touch both medians
// alike. Both have had the same number of steps, and so the same hand poses and kicks, whenever
// they are compared.
void BM_PhysicsStep(benchmark::State& state) {
    EngineScene ours;
    RawScene raw;
    for (int i = 0; i < 200; ++i) {  // settle onto the floor first
        ours.step();
        raw.step();
    }
    std::vector<double> oursTimes, rawTimes;
    // 65,536 slots against 2,000 iterations, so the vectors do not reallocate during the loop.
    oursTimes.reserve(1 << 16);
    rawTimes.reserve(1 << 16);
    for (auto _ : state) {
        const double a = timeStep(ours);
        const double b = timeStep(raw);
        oursTimes.push_back(a);
        rawTimes.push_back(b);
        // Only the engine's step is reported as the benchmark's time, converted from microseconds
        // to seconds; UseManualTime below makes the library use it.
        state.SetIterationTime(a * 1e-6);
    }
    const double m = median(oursTimes);
    const double r = median(rawTimes);
    state.counters["median_step_us"] = m;
    state.counters["raw_bullet_median_step_us"] = r;
    state.counters["ratio_to_raw_bullet"] = r > 0 ? m / r : 0.0;
    // A 90 Hz frame is about 11,111 microseconds, so a median of 1,111 reads as 0.1.
    state.counters["share_of_90Hz_frame"] = m / (1e6 / 90.0);
}
BENCHMARK(BM_PhysicsStep)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere1000(benchmark::State& state) {
    EngineScene scene;
    for (int i = 0; i < 200; ++i) scene.step();
    Physics& physics = Physics::of(scene.world);
    std::vector<Vector3> points;
    // Odd indices take a point inside a cell, 0.01 from its centre where the face is at 0.015;
    // even ones take a point just above a piece's position. The points are fixed before timing and
    // the scene is not stepped again, so each round asks the same queries.
    for (int i = 0; i < 1000; ++i)
        points.push_back(i % 2 ? cellPosition(i % 200) + Vector3(0.01f, 0, 0)
                               : scene.pieces[i % kPieces]->position() + Vector3(0, 0.01f, 0));
    Collider* found[6];
    int hits = 0;
    for (auto _ : state) {
        for (const Vector3& p : points) hits += physics.overlapSphere(p, 0.009f, found);
        benchmark::DoNotOptimize(hits);
    }
    // The sum runs over all iterations, so dividing by their number gives the hits of one round of
    // 1,000 queries.
    state.counters["hits_per_1000"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
