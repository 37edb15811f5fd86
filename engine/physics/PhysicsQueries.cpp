// Queries of the physics server: ray casts and sweeps through Bullet, overlaps through an
// allocation-free walk of the broadphase and exact tests on each candidate.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

// --- queries ---

namespace {

// Callers pass infinity by default, and 0 * infinity is NaN: without a finite cap the end point of
// a ray along one axis would be NaN on the other two.
constexpr float kMaxQueryDistance = 1.0e5f;

// Both the unit vector and the capped distance go back to the caller, which must use that same
// distance to turn Bullet's hit fractions into lengths. A direction of (0, 0, 2) with infinite
// distance gives (0, 0, 1) and 100000.
bool prepareDirection(const Vector3& direction, float& maxDistance, Vector3& unit) {
    const float len = glm::length(direction);
    // The comparisons are negated so that NaN fails them too; a near-zero direction is refused
    // before the division below.
    if (!(len > 1e-5f) || !(maxDistance >= 0.0f)) return false;
    unit = direction / len;
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

// Filters in two stages: object() decides cheaply whether Bullet should test an object at all,
// collider() decides on the exact part that was hit.
struct QueryFilter {
    const PhysicsWorld::Impl& m;
    std::uint32_t mask;
    QueryTriggers triggers;

    bool object(const btCollisionObject* o) const {
        if (const ColliderSlot* c = m.standaloneOf(o)) return m.queryAccepts(c, mask, triggers);
        // Coarse for a body: one shared layer bit lets the whole body through, so parts on other
        // layers still have to be refused one by one afterwards.
        if (const BodySlot* b = m.bodyOf(o)) return b->enabled && (b->layerBits & mask) != 0;
        return false;
    }
    const ColliderSlot* collider(const btCollisionObject* o, const void* shapeInfo) const {
        // For a compound Bullet puts the index of the child hit into m_triangleIndex; with no
        // shape info there is no child to name, hence -1.
        const int child = shapeInfo ? static_cast<const btCollisionWorld::LocalShapeInfo*>(shapeInfo)->m_triangleIndex : -1;
        const ColliderSlot* c = m.colliderOf(o, child);
        return m.queryAccepts(c, mask, triggers) ? c : nullptr;
    }
};

namespace {

// A collider without a body leaves hit.rigidbody null, so callers must test it before use.
void fillHit(const ColliderSlot* c, const Vector3& point, const Vector3& normal, float distance, RaycastHit& hit) {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = c->owner;
    hit.rigidbody = c->body ? c->body->owner : nullptr;
}

// Keeps the nearest accepted hit. Bullet starts m_closestHitFraction at 1 and uses the returned
// value to shorten the rest of the ray, so later objects beyond the hit can be passed over.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    const ColliderSlot* best = nullptr;
    btVector3 normal{0, 0, 0};
    explicit ClosestRay(QueryFilter f) : filter(f) {}
    // Overriding this replaces Bullet's own group and mask test, so only the query's filter
    // decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderSlot* c = filter.collider(r.m_collisionObject, r.m_localShapeInfo);
        // A refused collider returns the fraction unchanged; returning its own would cut the ray
        // there and hide an accepted collider behind it. On equal fractions the first one reported
        // stays.
        if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = c;
        // Depending on the shape, Bullet gives the normal in the object's space, and then it has
        // to be turned by the object's rotation.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

// Collects up to `capacity` hits with one entry per collider. owners[i] is the collider of
// hits[i], and the two arrays must change together, since owners is what recognises a collider met
// before.
struct AllRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    RaycastHit* hits;
    const ColliderSlot** owners;
    int capacity;
    int count = 0;
    Vector3 from, dir;
    float length;
    AllRay(QueryFilter f, RaycastHit* h, const ColliderSlot** o, int cap, Vector3 fr, Vector3 d, float len)
        : filter(f), hits(h), owners(o), capacity(cap), from(fr), dir(d), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderSlot* c = filter.collider(r.m_collisionObject, r.m_localShapeInfo);
        if (!c) return m_closestHitFraction;
        const float distance = r.m_hitFraction * length;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int at = -1;
        for (int i = 0; i < count; ++i)
            if (owners[i] == c) at = i;
        // One collider can report several hits, for instance a mesh with a triangle on either
        // side. The nearer one overwrites the old entry in place, so count does not grow.
        if (at >= 0) {
            if (distance >= hits[at].distance) return m_closestHitFraction;
        } else if (count < capacity) {
            at = count++;
        } else {
            // Full: replace the farthest when this one is nearer.
            int far = 0;
            for (int i = 1; i < count; ++i)
                if (hits[i].distance > hits[far].distance) far = i;
            // With room for two and hits at 3 and 8, a new one at 5 takes the place of 8, while
            // one at 9 is dropped.
            if (distance >= hits[far].distance) return m_closestHitFraction;
            at = far;
        }
        owners[at] = c;
        // Bullet's ray result carries no point, so it is worked out along the ray: a fraction of
        // 0.25 on a length of 10 lies 2.5 from the start.
        fillHit(c, from + dir * distance, glm::normalize(gl(n)), distance, hits[at]);
        return m_closestHitFraction;  // keep going: every hit counts
    }
};

// The sweep's counterpart of ClosestRay: it narrows the sweep in the same way, but also takes the
// contact point, which cannot be derived from the path of the shape's centre.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    const BodySlot* skip = nullptr;  // a body sweeping itself
    const ColliderSlot* best = nullptr;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};
    explicit ClosestSweep(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderSlot* c = filter.collider(r.m_hitCollisionObject, r.m_localShapeInfo);
        // Without the skip test a body swept from where it stands would hit its own colliders at
        // once.
        if (!c || (skip && c->body == skip) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        best = c;
        // Despite its name this field holds a world-space point in Bullet's convex sweeps, so
        // unlike the normal it is not transformed.
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

}  // namespace

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t layerMask, QueryTriggers triggers) {
    Vector3 dir;
    if (!prepareDirection(direction, maxDistance, dir)) return false;
    // Pending shape and layer changes of bodies must be in the compounds before Bullet walks them,
    // so this comes before the cast.
    _impl->rebuildDirty();
    ClosestRay cb(QueryFilter{*_impl, layerMask, triggers});
    _impl->world.rayTest(bt(origin), bt(origin + dir * maxDistance), cb);
    if (!cb.best) return false;
    // maxDistance is the capped value by now, the same length the ray was cast with. `hit` is
    // written only on success.
    const float distance = cb.m_closestHitFraction * maxDistance;
    fillHit(cb.best, origin + dir * distance, glm::normalize(gl(cb.normal)), distance, hit);
    return true;
}

int PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hits,
                             int capacity, std::uint32_t layerMask, QueryTriggers triggers) {
    Vector3 dir;
    if (capacity <= 0 || !hits || !prepareDirection(direction, maxDistance, dir)) return 0;
    _impl->rebuildDirty();
    // Colliders of the hits so far, beside the caller's buffer (grows to the largest capacity once).
    auto& owners = _impl->rayOwners;
    if (owners.size() < static_cast<std::size_t>(capacity)) owners.resize(static_cast<std::size_t>(capacity));
    AllRay cb(QueryFilter{*_impl, layerMask, triggers}, hits, owners.data(), capacity, origin, dir, maxDistance);
    _impl->world.rayTest(bt(origin), bt(origin + dir * maxDistance), cb);
    // Sorting breaks the pairing between hits and owners, so it has to wait until the cast is
    // over.
    std::sort(hits, hits + cb.count, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.count;
}

namespace {

// Every collider whose broadphase box meets [mn, mx] and that the filter lets through:
// standalone ones, and the solid parts of the bodies found.
template <class Test>
void forEachCandidateCollider(PhysicsWorld::Impl& m, const QueryFilter& filter, const Vector3& mn, const Vector3& mx,
                              Test&& test) {
    m.forEachCandidate(bt(mn), bt(mx), [&](btCollisionObject* o) {
        if (!filter.object(o)) return;
        if (const ColliderSlot* c = m.standaloneOf(o)) {
            test(c);
        } else if (const BodySlot* b = m.bodyOf(o)) {
            // The body passed on any one of its layers, so `test` must check each part's own layer
            // and trigger setting again.
            for (const ColliderSlot* c : b->parts) test(c);
        }
    });
}

}  // namespace

// Collects in two passes: the broadphase yields colliders near the sphere's bounding box, then an
// exact test decides. Results come in no particular order, and once the buffer is full further
// colliders are left out.
int PhysicsWorld::overlapSphere(const Vector3& center, float radius, Collider** results, int capacity,
                                std::uint32_t layerMask, QueryTriggers triggers) {
    if (capacity <= 0 || !results || !(radius >= 0.0f)) return 0;
    Impl& m = *_impl;
    m.rebuildDirty();
    int count = 0;
    const QueryFilter filter{m, layerMask, triggers};
    auto test = [&](const ColliderSlot* c) {
        // The walk is not stopped from here, so with a full buffer the remaining candidates just
        // fall through.
        if (count >= capacity || !m.queryAccepts(c, layerMask, triggers)) return;
        if (c->body && !c->standalone() && c->child >= 0 && c->kind() != ShapeKind::Mesh) {
            // Rule out a far child from its centre before working out its rotation.
            const btTransform& body = c->body->body->getWorldTransform();
            // A body may use a part's shape directly instead of the compound. The part then sits
            // at the body's origin, and there is no child transform to read.
            const btVector3 at = c->body->body->getCollisionShape() == c->shape.get()
                                     ? body.getOrigin()
                                     : body(c->body->compound->getChildTransform(c->child).getOrigin());
            // A sphere of radius 1 and a part with bounding radius 0.5 can touch up to 1.5 apart;
            // at a distance of 2 the squares 4 > 2.25 rule the part out without a root.
            const float reach = radius + geometry::boundingRadius(c->dims);
            if ((at - bt(center)).length2() > reach * reach) return;
        }
        if (geometry::overlapsSphere(m.shapeOf(*c), center, radius)) results[count++] = c->owner;
    };
    forEachCandidateCollider(m, filter, center - Vector3(radius), center + Vector3(radius), test);
    return count;
}

int PhysicsWorld::overlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                             Collider** results, int capacity, std::uint32_t layerMask, QueryTriggers triggers) {
    if (capacity <= 0 || !results) return 0;
    Impl& m = *_impl;
    m.rebuildDirty();
    const Vector3 h = glm::abs(halfExtents);
    const glm::mat3 r = glm::mat3_cast(rotation);
    Vector3 e(0.0f);
    // Half size of the upright box around the rotated one: each world axis sums the absolute
    // shares of the three box axes. Half extents (2, 1, 1) turned 45 degrees about z give about
    // (2.12, 2.12, 1). It only picks candidates; the exact test uses the real box.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(r[j][i]) * h[j];
    int count = 0;
    const QueryFilter filter{m, layerMask, triggers};
    auto test = [&](const ColliderSlot* c) {
        if (count >= capacity || !m.queryAccepts(c, layerMask, triggers)) return;
        if (geometry::overlapsBox(m.shapeOf(*c), center, h, rotation)) results[count++] = c->owner;
    };
    forEachCandidateCollider(m, filter, center - e, center + e, test);
    return count;
}

namespace {

// Shared by all shape casts: moves the shape in a straight line with its rotation held fixed and
// reports the nearest hit other than on `skip`.
bool sweep(PhysicsWorld::Impl& m, const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation,
           const Vector3& direction, float maxDistance, RaycastHit& hit, std::uint32_t mask, QueryTriggers triggers,
           const BodySlot* skip = nullptr) {
    Vector3 dir;
    if (!prepareDirection(direction, maxDistance, dir)) return false;
    m.rebuildDirty();
    ClosestSweep cb(QueryFilter{m, mask, triggers});
    cb.skip = skip;
    const btTransform from(bt(rotation), bt(origin));
    const btTransform to(bt(rotation), bt(origin + dir * maxDistance));
    m.world.convexSweepTest(&shape, from, to, cb, 0.0f);
    if (!cb.best) return false;
    // The distance is how far the shape travelled, not how far the point is: a sphere of radius
    // 0.5 facing a wall 3 away reports 2.5, with the point at 3.
    fillHit(cb.best, gl(cb.point), glm::normalize(gl(cb.normal)), cb.m_closestHitFraction * maxDistance, hit);
    return true;
}

}  // namespace

bool PhysicsWorld::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              RaycastHit& hit, std::uint32_t layerMask, QueryTriggers triggers) {
    btSphereShape shape(std::max(radius, 1e-6f));
    return sweep(*_impl, shape, origin, Quaternion(1, 0, 0, 0), direction, maxDistance, hit, layerMask, triggers);
}

// Sweeps every enabled convex collider of the body, solid or trigger, from its present pose and
// keeps the shortest travel, since the part that hits first stops the whole body.
bool PhysicsWorld::sweepBody(BodyId id, const Vector3& direction, float maxDistance, RaycastHit& hit,
                             QueryTriggers triggers) {
    Impl& m = *_impl;
    const BodySlot* body = m.bodies.live(id, "sweepBody");
    if (!body) return false;
    // Done before the parts are walked, so that the same call inside sweep does not meet pending
    // changes halfway through the loops.
    m.rebuildDirty();
    bool found = false;
    RaycastHit best;
    auto one = [&](const ColliderSlot* c) {
        // convexSweepTest takes convex shapes only, and the cast below would be invalid for
        // another kind such as a mesh.
        if (!c->enabled || !c->shape || !c->shape->isConvex()) return;
        const WorldShape w = m.shapeOf(*c);
        RaycastHit h;
        // The mask lets all layers through, so only the trigger setting and the body itself narrow
        // the result.
        if (sweep(m, *static_cast<const btConvexShape*>(c->shape.get()), w.center, w.rotation, direction, maxDistance, h,
                  ~0u, triggers, body) &&
            (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    };
    for (const ColliderSlot* c : body->parts) one(c);
    for (const ColliderSlot* c : body->triggers) one(c);
    if (found) hit = best;
    return found;
}

bool PhysicsWorld::boxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                           const Quaternion& rotation, float maxDistance, RaycastHit& hit, std::uint32_t layerMask,
                           QueryTriggers triggers) {
    // Negative sizes count by their magnitude, and a flat box gets a tiny thickness so that the
    // margin below stays above zero.
    const Vector3 h = glm::max(glm::abs(halfExtents), Vector3(1e-6f));
    btBoxShape shape(bt(h));
    // btBoxShape takes its margin out of the half extents, so it must stay smaller than the
    // thinnest one. A thinnest half extent of 0.002 gives 0.0002; from 0.005 upward it is 0.0005.
    shape.setMargin(std::min(0.0005f, 0.1f * std::min(h.x, std::min(h.y, h.z))));
    return sweep(*_impl, shape, center, rotation, direction, maxDistance, hit, layerMask, triggers);
}

}  // namespace engine
