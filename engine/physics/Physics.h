// The physics of one world: made on first use (Physics::of) and owned by the world. It
// keeps the live colliders, bodies and joints, pushes transform changes into the Bullet
// server before every step and query (a query right after a move sees the new place),
// runs the fixed steps, writes dynamic bodies back to their transforms and sends contact
// and joint-break callbacks. Queries fill the caller's buffers and allocate nothing; a
// sync costs one stamp compare per collider when anything moved, nothing otherwise.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/FixedStepSystem.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class World;
class Transform;
class Collider;
class Rigidbody;
class Joint;

class Physics final : public FixedStepSystem {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The world's physics, made (and handed to the world) on first use.
    static Physics& of(World& world);

    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    World& world() const { return _world; }

    Vector3 gravity() const { return _server.gravity(); }
    void setGravity(const Vector3& g) { _server.setGravity(g); }

    // The layer collision matrix: every pair collides until told otherwise.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const { return !_server.layers().collides(a, b); }

    // --- queries (transforms moved since the last step are pushed first) ---
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Collide);
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                 std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Nearest hits first, one per collider; returns how many were written.
    int raycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                   std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders touching the sphere or box; returns how many were written.
    int overlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                      std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    int overlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                   const Quaternion& orientation = Quaternion(1, 0, 0, 0), std::uint32_t layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);
    bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                    std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    bool boxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                 const Quaternion& orientation = Quaternion(1, 0, 0, 0), float maxDistance = kInfinity,
                 std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // Pushes every transform change into the simulation now.
    void syncTransforms();

    void fixedStep(float dt) override;
    void afterFixedSteps() override;

private:
    // The physics components report here and reach the server through it.
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    PhysicsWorld& server() { return _server; }
    void colliderLive(Collider& c);
    void colliderGone(Collider& c);  // stopped being live
    void colliderShapeChanged(Collider& c);
    void bodyLive(Rigidbody& rb);
    void bodyGone(Rigidbody& rb);
    void bodyDestroyed(Rigidbody& rb);
    void jointLive(Joint& j);
    void jointGone(Joint& j);
    // Scale as the product of local scales up to the root: stable under rotation, where a
    // scale read back from the world matrix wobbles in the last bits.
    static Vector3 chainScale(const Transform& t);
    // The nearest live body on the transform or its parents.
    Rigidbody* findBody(const Transform& t) const;
    // Sends the exits from `from` onward that the server appended to the exit list, at
    // once; inside a contact callback, once that callback's event has been sent.
    std::vector<ContactEvent>& exitList() { return _exits; }
    void sendExits(std::size_t from);

    void syncAll();
    void syncCollider(Collider& c, bool force);
    void send(const ContactEvent& e);
    template <class F>
    static void toSide(Collider& self, F&& f);
    void dispatch(const ContactEvent& e);
    void writeBack(Rigidbody& rb, const Vector3& p, const Quaternion& q);

    World& _world;
    PhysicsWorld _server;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Joint*> _joints;
    std::unordered_map<const Transform*, Rigidbody*> _bodyAt;
    std::vector<ContactEvent> _exits;
    int _dispatching = 0;  // contact events being sent (nested)
    std::uint64_t _syncedVersion = ~0ull;
    bool _resolveAll = true;
};

}  // namespace engine
