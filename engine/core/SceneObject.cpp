/*
 * Keeps an object's active state in step with its own flag and its parent's, and passes engine
 * events to its behaviours. A change of flag, or a new parent set through Transform, ends in
 * refreshActive, which updates the components first and then recurses into the children.
 * Destruction is only requested here; the world carries it out. Callbacks can re-enter this code,
 * so the loops go by index and read the state again on each turn.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)) {
    // The Transform goes in directly rather than through attach, so it is component 0 and gets no
    // refreshLive call during construction.
    auto t = std::make_unique<Transform>();
    t->_object = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
    if (!LayerTable::valid(layer)) {
        log::error("[SceneObject] layer " + std::to_string(layer) + " is out of range 0-31 on \"" + _name + "\"");
        return;
    }
    _layer = layer;
}

void SceneObject::setActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    refreshActive();
}

void SceneObject::destroy() {
    // Repeated calls are ignored, so the world receives at most one request per object.
    if (_destroyPending || _dying) return;
    _destroyPending = true;
    _world->requestDestroy(*this);
}

SceneObject& SceneObject::createChild(std::string name) { return _world->createObject(std::move(name), _transform); }

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_object = this;
    _components.push_back(std::move(component));
    // Comes last because callbacks may run here: the component already has its object and can be
    // found by look-ups. The raw pointer is needed since the unique_ptr was moved from.
    c->refreshLive();
}

// Callbacks may change the hierarchy or the active flags while this runs; every loop
// re-reads sizes and stops once a nested call has flipped this object again.
void SceneObject::refreshActive() {
    // While suppressed, setActive only records _activeSelf; the derived flag waits for a later
    // refreshActive.
    if (_suppressed || _dying) return;
    const Transform* parent = _transform->_parent;
    const bool should = _activeSelf && (!parent || parent->object()._activeInHierarchy);
    // A child with its own flag off stops here when its parent is switched on, so its subtree
    // stays untouched.
    if (should == _activeInHierarchy) return;
    _activeInHierarchy = should;
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy == should; ++i)
        _components[i]->refreshLive();
    // Reads the flag again, because a callback above may have reactivated the object, and its
    // routines must then survive.
    if (!_activeInHierarchy)
        for (std::size_t i = 0; i < _components.size(); ++i)
            if (Behaviour* b = _components[i]->_behaviour) _world->_routines.stopAll(*b);
    for (std::size_t i = 0; i < _transform->_children.size() && _activeInHierarchy == should; ++i)
        _transform->_children[i]->object().refreshActive();
}

template <class F>
void SceneObject::forLiveBehaviours(const char* what, F&& f) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Behaviour* b = _components[i]->_behaviour;
        // Liveness is tested just before each call, so a behaviour disabled by an earlier callback
        // in the same pass is skipped.
        if (b && b->_live) callSafely(*b, what, [&] { f(*b); });
    }
}

void SceneObject::sendTriggerEnter(Collider& other) {
    forLiveBehaviours("trigger enter", [&](Behaviour& b) { b.onTriggerEnter(other); });
}
void SceneObject::sendTriggerStay(Collider& other) {
    forLiveBehaviours("trigger stay", [&](Behaviour& b) { b.onTriggerStay(other); });
}
void SceneObject::sendTriggerExit(Collider& other) {
    forLiveBehaviours("trigger exit", [&](Behaviour& b) { b.onTriggerExit(other); });
}
void SceneObject::sendCollisionEnter(const Collision& collision) {
    forLiveBehaviours("collision enter", [&](Behaviour& b) { b.onCollisionEnter(collision); });
}
void SceneObject::sendCollisionExit(const Collision& collision) {
    forLiveBehaviours("collision exit", [&](Behaviour& b) { b.onCollisionExit(collision); });
}
void SceneObject::sendJointBreak(float breakForce) {
    forLiveBehaviours("joint break", [&](Behaviour& b) { b.onJointBreak(breakForce); });
}

}  // namespace engine
