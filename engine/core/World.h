// One scene: it owns the scene objects (which own their components), the clock, the
// routines and delayed calls, the layer names and the stored templates, and runs the frame
// loop. Headless, tests and the demo drive it with step(dt). One step, in order:
//   fixed steps while they fit in the frame's scaled time (none at time scale 0), each:
//     physics-step callbacks, then every FixedStepSystem (simulation, contact callbacks);
//   FixedStepSystem::afterFixedSteps; started callbacks still due; frame callbacks;
//   delayed calls; routines resume; after-frame callbacks; FixedStepSystem::beforeEndOfFrame
//   (graphics draws the frame); end-of-frame waits;
//   destruction of what Destroy() asked for this frame; frameEnded.
// A steady frame allocates nothing.
// Each world has its context (services()): what one run shares lives there, so a new
// world starts clean. The current world is the one last made, stepped or built into (a
// world that ends hands that role to the latest one still alive); the static accessors
// of per-run services (Prefs, Web::shared(), State::instance() ...) read its context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BehaviourList.h"
#include "engine/core/FixedStepSystem.h"
#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Services.h"

namespace engine {

class World {
public:
    World();
    // Stops routines and delayed calls, then runs the disabled and destroyed callbacks of
    // every object before freeing them.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock& clock() { return _clock; }
    const Clock& clock() const { return _clock; }
    LayerTable& layers() { return _layers; }
    // This world's context: one instance per type, destroyed after the objects.
    Services& services() { return _services; }
    // The world is being destroyed: its objects go, nothing new may start.
    bool tearingDown() const { return _tearingDown; }

    // The world the per-run accessors read; throws std::logic_error when no world lives.
    static World& current();
    static World* currentOrNull() { return s_current; }
    // Makes this world the current one (done by construction, step, building and the
    // focus and pause calls).
    void makeCurrent() { s_current = this; }
    TemplateStore& templates() { return _templates; }

    // A new active object, a root or a child of `parent` (then active in the hierarchy
    // only when the parent is).
    SceneObject& createObject(std::string name = "SceneObject", Transform* parent = nullptr);

    // Builds the template under `parent` (its root keeps the local pose the template
    // gives it) and runs the callbacks of its active components before returning.
    SceneObject& instantiate(const Template& tpl, Transform* parent = nullptr);
    // The same, placing the root at a world position and rotation.
    SceneObject& instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    // By stored name; null (logged) when no such template is stored.
    SceneObject* instantiate(std::string_view templateName, Transform* parent = nullptr);

    // Advances the world one frame of `dt` real seconds.
    void step(float dt);

    void addFixedStepSystem(FixedStepSystem& system);
    void removeFixedStepSystem(FixedStepSystem& system);
    // Adds a system that this world owns and frees after its objects (engine systems made
    // on first use, such as physics).
    FixedStepSystem& adoptFixedStepSystem(std::unique_ptr<FixedStepSystem> system);
    // The first fixed-step system of type T, owned or added; null when there is none.
    template <class T>
    T* findFixedStepSystem() const {
        for (FixedStepSystem* s : _systems)
            if (T* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // Focus and pause changes from the platform: onFocus / onPause on every live behaviour,
    // then focusChanged / pauseChanged.
    void sendFocus(bool hasFocus);
    void sendPause(bool paused);

    // For the engine services that act at these moments (the preference store writes what
    // changed): the end of every step, and a focus or pause change once every behaviour
    // has heard it.
    Event<>& frameEnded() { return _frameEnded; }
    Event<bool>& focusChanged() { return _focusChanged; }
    Event<bool>& pauseChanged() { return _pauseChanged; }

    // An active object by name, or by path from a root ("Rig/Head"); null when none.
    SceneObject* find(std::string_view nameOrPath) const;
    // Objects in creation order; inactive ones only when asked.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& o : _objects)
            if (o && (includeInactive || o->activeInHierarchy()))
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : _objects)
            if (o && (includeInactive || o->activeInHierarchy()))
                for (std::size_t i = 0; i < o->componentCount(); ++i)
                    if (T* t = dynamic_cast<T*>(&o->component(i))) out.push_back(t);
        return out;
    }

    std::size_t objectCount() const { return _objects.size() - _objectHoles; }
    std::size_t rootCount() const { return _roots.size(); }
    Transform* root(std::size_t index) const { return index < _roots.size() ? _roots[index] : nullptr; }
    std::size_t liveBehaviourCount() const { return _live.size(); }
    std::size_t routineCount() const { return _routines.count(); }
    std::size_t delayedCallCount() const { return _delayed.count(); }

    // Bumped by every transform change anywhere in this world; physics skips its sync
    // when it has not moved since the last look.
    std::uint64_t transformVersion() const { return _transformVersion; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;

    void registerObject(SceneObject* o);
    void requestDestroy(Object& target);
    void destroyPending();
    void destroyObjectNow(SceneObject& o);
    void destroyComponentNow(Component& c);
    void flushStarts();
    void beginBuild() { ++_building; }
    void endBuild();
    SceneObject& instantiateUnder(const Template& tpl, Transform* parent, const Vector3* position,
                                  const Quaternion* rotation);
    std::uint64_t bumpTransformVersion() { return ++_transformVersion; }
    // Runs f on every system, catching and logging what it throws.
    template <class F>
    void forEachSystem(F&& f);

    static inline World* s_current = nullptr;
    static inline World* s_newest = nullptr;  // live worlds, newest first, through _older
    World* _older = nullptr;
    World* _newer = nullptr;

    Clock _clock;
    Event<> _frameEnded;
    Event<bool> _focusChanged;
    Event<bool> _pauseChanged;
    Services _services{*this};  // before the rest: members made later may reach it
    LayerTable _layers;
    TemplateStore _templates;
    detail::RoutineScheduler _routines{_clock};
    detail::DelayedCalls _delayed{_clock};
    detail::BehaviourList _live;
    std::vector<FixedStepSystem*> _systems;
    std::vector<std::unique_ptr<FixedStepSystem>> _ownedSystems;

    std::vector<std::unique_ptr<SceneObject>> _objects;  // creation order; gaps closed after destruction
    std::size_t _objectHoles = 0;
    std::vector<Transform*> _roots;
    std::vector<Behaviour*> _pendingStarts;
    std::vector<std::shared_ptr<detail::Anchor>> _toDestroy;
    std::vector<SceneObject*> _builtObjects;  // made while a template builds
    int _building = 0;
    bool _tearingDown = false;
    std::uint64_t _transformVersion = 0;
};

// The current world's T (see Services::get).
template <class T>
T& service() {
    return World::current().services().template get<T>();
}

}  // namespace engine
