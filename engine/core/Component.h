// A piece of behaviour or data attached to one scene object, which owns it. A component is
// "live" while it is enabled and its object is active in the hierarchy; engine components
// (colliders, bodies, renderers) learn of that through the engine hooks below, game
// components derive from Behaviour for the lifecycle callbacks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Behaviour;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *_object; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    // Runs the enabled or disabled callback at once when that changes whether the
    // component is live. A transform cannot be disabled.
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its enable callback has run.
    bool isActiveAndEnabled() const { return _live; }
    // Destroy() was asked; the component goes at the end of the frame.
    bool destroyPending() const { return _destroyPending; }
    // Removes this component at the end of the frame.
    void destroy();

    // Look-ups forwarded to the object (see SceneObject).
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

protected:
    // Engine hooks, called inside the call that causes them (SetActive, setEnabled,
    // instantiation, end-of-frame destruction): once when the object first becomes active
    // ("created"), each time the component becomes live or stops being live, and once
    // when it is destroyed (after the disabled hook if it was live). Exceptions are caught
    // and logged.
    virtual void engineCreated() {}
    virtual void engineEnabled() {}
    virtual void engineDisabled() {}
    virtual void engineDestroyed() {}

private:
    friend class SceneObject;
    friend class World;
    friend class Behaviour;
    void refreshLive();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _destroyPending = false;
    bool _dying = false;
    Behaviour* _behaviour = nullptr;  // this, when it is one (saves a cast per contact)
};

}  // namespace engine
