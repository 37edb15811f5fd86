// Object pools: filling in batches, first-in first-out hand-out, hiding, position look-up,
// re-parenting, and the shared pools filled one after another in their fixed order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pools/GameObjectPool.h"
#include "core/pools/ObjectPools.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "core/headset/VrUtils.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/GridCell.h"

namespace {

// Each template adds its pool's name to the list when it builds an object, so the list gives the
// order of creation across all pools. The templates capture this object's address, so it must not
// be copied or moved once a pool exists.
struct PoolWorld {
    engine::World world;
    std::vector<std::string> made;

    // Sets the pool's fields before anyone calls Setup, and leaves that call to the test. The name
    // is captured by value, because the parameter is gone by the time the template builds
    // something.
    GameObjectPool& pool(const std::string& name, int minInstances, HideMethod hide = HideMethod::Disable) {
        engine::SceneObject& o = world.createObject(name);
        GameObjectPool& p = o.addComponent<GameObjectPool>();
        p._minInstances = minInstances;
        p._hideMethod = hide;
        p._prefab = engine::Template(name + "Item", [this, name](engine::SceneObject& root) {
            made.push_back(name);
            root.addComponent<engine::MeshRenderer>();
        });
        return p;
    }
};

// Counts direct children of the pool, which includes taken objects as long as nobody has given
// them another parent.
std::size_t ChildCount(GameObjectPool& p) { return p.transform().childCount(); }

}  // namespace

TEST(ObjectPool, FillsInBatchesPerFrameAndEndsTheFrameAfterTheLast) {
    PoolWorld w;
    GameObjectPool& p = w.pool("Dots", 25);
    engine::RoutineHandle h = p.startRoutine(p.Setup());
    // The first batch is made inside startRoutine, before any frame, so the list already starts
    // with 10.
    std::vector<std::size_t> perFrame{ChildCount(p)};
    for (int i = 0; i < 3; ++i) {
        // Still running before the third step too, although all 25 exist by then: the batches are
        // 10, 10 and 5, and the routine needs one more frame to end.
        EXPECT_TRUE(p.isRunning(h));
        w.world.step(0.02f);
        perFrame.push_back(ChildCount(p));
    }
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{10, 20, 25, 25}));
    EXPECT_FALSE(p.isRunning(h));
    EXPECT_EQ(p.__instancesCreated, 25);
    EXPECT_EQ(p.unusedCount(), 25u);
}

TEST(ObjectPool, AnEmptyPoolMakesOneMoreOnDemandAndABatchOfZeroStillEnds) {
    PoolWorld w;
    GameObjectPool& none = w.pool("None", 0);
    none.startRoutine(none.Setup());
    EXPECT_EQ(ChildCount(none), 0u);
    // With nothing in stock, Get makes a new object instead of returning null, and the count of
    // created instances rises to 1.
    engine::SceneObject* first = none.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(none.__instancesCreated, 1);

    GameObjectPool& zero = w.pool("Zero", 3);
    // A batch size of zero taken literally would make no progress and never end. The pool must
    // still create its three objects within the four frames below.
    engine::RoutineHandle h = zero.startRoutine(zero.PopulateAsync(0));
    for (int i = 0; i < 4; ++i) w.world.step(0.02f);
    EXPECT_FALSE(zero.isRunning(h));
    EXPECT_EQ(zero.__instancesCreated, 3);
}

TEST(ObjectPool, HandsOutOldestFirstAndTakesBackInReturnOrder) {
    PoolWorld w;
    GameObjectPool& p = w.pool("Pieces", 5);
    p.startRoutine(p.Setup());
    std::vector<engine::SceneObject*> all;
    // The child order right after filling is the order of creation, which serves as the reference
    // for the checks below. Five objects fit in the first batch, so no frame is needed.
    for (std::size_t i = 0; i < p.transform().childCount(); ++i) all.push_back(&p.transform().child(i)->object());
    engine::SceneObject* a = p.Get();
    engine::SceneObject* b = p.Get();
    engine::SceneObject* c = p.Get();
    EXPECT_EQ((std::vector<engine::SceneObject*>{a, b, c}), (std::vector<engine::SceneObject*>{all[0], all[1], all[2]}));
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(p.__outOfPool, 3);

    engine::SceneObject& elsewhere = w.world.createObject("Play");
    // Moved away as a user of the pool might do, so that Return has to bring it back under the
    // pool.
    b->transform().setParent(&elsewhere.transform());
    // Returned in the order b, a, c, which differs from the order they were taken in, so the check
    // below can tell the two apart.
    p.Return(b);
    p.Return(a);
    p.Return(c);
    p.Return(nullptr);  // ignored
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &p.transform());
    EXPECT_EQ(p.__outOfPool, 0);

    std::vector<engine::SceneObject*> next;
    for (int i = 0; i < 5; ++i) next.push_back(p.Get());
    // The two objects never taken come first, then the returned ones in the order of their return.
    // All five requests are met from stock, so no sixth object is made.
    EXPECT_EQ(next, (std::vector<engine::SceneObject*>{all[3], all[4], b, a, c}));
    EXPECT_EQ(p.__instancesCreated, 5);
}

TEST(ObjectPool, DistanceHidingParksObjectsActiveFarAway) {
    PoolWorld w;
    GameObjectPool& p = w.pool("Faces", 1, HideMethod::Distance);
    p.startRoutine(p.Setup());
    engine::SceneObject* o = p.Get();
    EXPECT_TRUE(o->activeSelf());
    // The parking place is 1000 on all three axes. Whoever takes an object from such a pool must
    // place it, or it stays out there.
    EXPECT_EQ(o->transform().position(), engine::Vector3(1000.0f));  // Get does not move it
    o->transform().setPosition({1, 2, 3});
    p.Return(o);
    // With distance hiding the object is never switched off, so being active does not tell whether
    // it is taken.
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->transform().position(), engine::Vector3(1000.0f));
}

TEST(ObjectPool, PositionLookUpSeesTakenObjectsOnlyWhileTakenAndOnlyWhenAllowed) {
    PoolWorld w;
    GameObjectPool& dots = w.pool("Dots", 2);
    // The look-up among taken objects must be switched on per pool; the second pool below leaves
    // it as it is and finds nothing.
    dots._allowUsedLookup = true;
    dots.startRoutine(dots.Setup());
    engine::SceneObject* d = dots.Get();
    d->transform().setLocalPosition({0.03f, 0, 0});
    EXPECT_TRUE(dots.HasObjectInPos({0.03f, 0, 0}, PoolSpace::Self));
    EXPECT_FALSE(dots.HasObjectInPos({0.06f, 0, 0}, PoolSpace::Self));
    dots.transform().setPosition({1, 0, 0});
    // The pool now stands at x = 1, so the object at local 0.03 is found at world 1.03.
    EXPECT_TRUE(dots.HasObjectInPos({1.03f, 0, 0}, PoolSpace::World));
    dots.Return(d);
    // Asks for the place where the object is right now, so a miss shows that it no longer counts
    // as taken, not merely that it has moved.
    EXPECT_FALSE(dots.HasObjectInPos(d->transform().localPosition(), PoolSpace::Self));

    GameObjectPool& lines = w.pool("Lines", 1);
    // Taken without Setup, so the object is made on demand. It is in use at the very position
    // asked for, and only the missing permission hides it.
    engine::SceneObject* l = lines.Get();
    EXPECT_FALSE(lines.HasObjectInPos(l->transform().localPosition(), PoolSpace::Self));
}

TEST(ObjectPool, ReparentUnusedMovesOnlyTheUnused) {
    PoolWorld w;
    GameObjectPool& p = w.pool("Cells", 3);
    p.startRoutine(p.Setup());
    engine::SceneObject* taken = p.Get();
    engine::SceneObject& song = w.world.createObject("SongParent");
    p._unusedParent = &song.transform();
    p.ReparentUnused();
    // Two of the three: the one taken before the call stays where it is, as the next check
    // confirms.
    EXPECT_EQ(song.transform().childCount(), 2u);
    EXPECT_EQ(taken->transform().parent(), &p.transform());
}

namespace {

// Adds the full set of shared pools to the recording world. The cell pool has a type of its own,
// so it is built here by hand instead of through pool().
struct SharedPools : PoolWorld {
    ObjectPools* pools;
    GridCellPool* cells;

    SharedPools() {
        engine::SceneObject& root = world.createObject("ObjectPools");
        pools = &root.addComponent<ObjectPools>();
        engine::SceneObject& cellObject = world.createObject("Cells");
        cells = &cellObject.addComponent<GridCellPool>();
        // Twelve is more than one batch of 10, so the cells need a second batch, and the order
        // check shows that no other pool starts in between.
        cells->_minInstances = 12;
        cells->_prefab = engine::Template("Cell", [this](engine::SceneObject& r) {
            made.push_back("Cells");
            // Taking from this pool gives a GridCell rather than a scene object, so the template
            // has to put that component on the root.
            r.addComponent<GridCell>();
        });
        pools->Cells = cells;
        pools->Dots = &pool("Dots", 1);
        pools->Lines = &pool("Lines", 1);
        pools->Faces = &pool("Faces", 1);
        pools->Pieces = &pool("Pieces", 1);
        // Assigned before the two segment pools, though it is filled after them. The fill order
        // therefore comes from the pools' own set-up, not from the order of these lines.
        pools->SegmentEdges = &pool("SegmentEdges", 1);
        pools->Segments = &pool("Segments", 1);
        pools->SegmentsTextured = &pool("SegmentsTextured", 1);
        pools->MiniUnsolvedCubes = &pool("MiniUnsolvedCubes", 1);
        pools->MiniSolvedCubes = &pool("MiniSolvedCubes", 1);
        pools->MiniCubesTextured = &pool("MiniCubesTextured", 1);
    }
};

}  // namespace

TEST(ObjectPools, FillsThePoolsOneAfterAnotherInTheirOrderThenFinishes) {
    // Declared first, so the simulated platform is there before the pools are set up and goes only
    // after their world.
    platform::SimulatedPlatform headset;
    SharedPools w;
    w.pools->Setup();
    EXPECT_EQ(ObjectPools::I(), w.pools);
    // Stops after 30 frames at the latest, so a loader that never finishes fails the assertion
    // below instead of hanging.
    for (int i = 0; i < 30 && !w.pools->loader->HasFinishedLoading(); ++i) w.world.step(0.02f);
    ASSERT_TRUE(w.pools->loader->HasFinishedLoading());
    // Twelve cells and one object from each of the ten other pools, 22 entries in all.
    const std::vector<std::string> order{"Cells", "Cells", "Cells", "Cells", "Cells", "Cells", "Cells", "Cells",
                                         "Cells", "Cells", "Cells", "Cells", "Dots", "Lines", "Faces", "Pieces",
                                         "Segments", "SegmentsTextured", "SegmentEdges", "MiniUnsolvedCubes",
                                         "MiniSolvedCubes", "MiniCubesTextured"};
    EXPECT_EQ(w.made, order);
    // A cell taken from the shared pools is a grid cell.
    GridCell* cell = ObjectPools::I()->Cells->Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->object().activeSelf());
}

TEST(ObjectPools, SegmentsReceiveShadowsExceptOnTheFirstQuest) {
    struct Case {
        platform::HeadsetType type;
        bool shadows;
    } cases[] = {{platform::HeadsetType::Quest, false}, {platform::HeadsetType::Quest3, true},
                 {platform::HeadsetType::Quest2, true}};
    // Each case gets a new headset and a new set of pools, because the shadow setting depends on
    // the headset type present at set-up.
    for (const Case& c : cases) {
        platform::HeadsetConfig config;
        config.headsetType = c.type;
        platform::SimulatedPlatform headset(config);
        SharedPools w;
        // No frame is stepped after this, so the objects taken below may be made on demand; the
        // shadow setting has to hold for those as well.
        w.pools->Setup();
        for (GameObjectPool* p : {w.pools->Segments.get(), w.pools->SegmentsTextured.get(), w.pools->Pieces.get()}) {
            engine::SceneObject* o = p->Get();
            // The pieces serve as a control: they receive shadows on every headset, so switching
            // shadows off must touch the segment pools alone.
            const bool expected = p == w.pools->Pieces.get() ? true : c.shadows;
            EXPECT_EQ(o->getComponent<engine::MeshRenderer>()->receiveShadows(), expected)
                << static_cast<int>(c.type) << " " << p->object().name();
        }
    }
}
