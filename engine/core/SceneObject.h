// A thing in the scene: a name, a layer (0-31), a tag, its own active flag and the
// derived active-in-hierarchy, one Transform and the components it owns. Its world owns
// it. SetActive runs the enable/disable callbacks of the whole subtree inside the call;
// Destroy takes the object and its children away at the end of the frame.
// Look-ups walk the component list with dynamic_cast: cheap for a few components, meant
// for set-up and occasional queries rather than inner loops.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    World& world() const { return *_world; }
    Transform& transform() const { return *_transform; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int layer() const { return _layer; }
    void setLayer(int layer);  // refused (and logged) outside 0-31
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    // Removes the object and its children at the end of this frame (of the next step when
    // called between steps).
    void destroy();
    bool destroyPending() const { return _destroyPending; }

    // Creates a child object (a convenience for templates and set-up code).
    SceneObject& createChild(std::string name);

    // Adds a component; on an active object its created and enabled callbacks run before
    // this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component");
        static_assert(!std::is_same_v<T, Transform>, "an object has exactly one Transform");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        attach(std::move(owned));
        return c;
    }

    std::size_t componentCount() const { return _components.size(); }
    Component& component(std::size_t index) const { return *_components[index]; }

    // First component of type T on this object (disabled ones included); null if none.
    template <class T>
    T* getComponent() const {
        for (const auto& c : _components)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self, then children depth first, parents before children; inactive objects are
    // skipped (with their subtrees) unless `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (std::size_t i = 0; i < _transform->childCount(); ++i)
            if (T* t = _transform->child(i)->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // Self, then the parents nearest first.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = _transform; t; t = t->parent()) {
            const SceneObject& o = t->object();
            if (!includeInactive && !o._activeInHierarchy) continue;
            if (T* found = o.getComponent<T>()) return found;
        }
        return nullptr;
    }

    // Contact and joint callbacks for engine systems: each runs on every live behaviour of
    // this object, in component order, with exceptions caught. Allocates nothing.
    void sendTriggerEnter(Collider& other);
    void sendTriggerStay(Collider& other);
    void sendTriggerExit(Collider& other);
    void sendCollisionEnter(const Collision& collision);
    void sendCollisionExit(const Collision& collision);
    void sendJointBreak(float breakForce);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (std::size_t i = 0; i < _transform->childCount(); ++i)
            _transform->child(i)->object().collectInChildren(out, includeInactive);
    }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    SceneObject(World& world, std::string name);
    void attach(std::unique_ptr<Component> component);
    void refreshActive();
    template <class F>
    void forLiveBehaviours(const char* what, F&& f);

    World* _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    bool _dying = false;
    bool _suppressed = false;  // built by a template that has not finished
    std::size_t _index = 0;  // in the world's object list
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::getComponent() const {
    return _object->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return _object->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
    return _object->getComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return _object->getComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
