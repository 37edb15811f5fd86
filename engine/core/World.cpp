/*
 * Links live worlds into a list, runs a world's frame, and creates, finds and destroys its scene
 * objects. Creation and destruction both work in two stages: objects made while a template builds
 * stay suppressed until the outermost build ends, and destroy requests queue up until step()
 * reaches destroyPending(). Freed objects leave null slots in _objects, which destroyPending()
 * closes afterwards, so walks over that vector test for null. Several loops go by index and
 * re-read the size, because a callback may append to the list being walked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

World::World() : _older(s_newest) {
    if (_older) _older->_newer = this;
    s_newest = this;
    makeCurrent();
}

World& World::current() {
    if (!s_current) throw std::logic_error("[World] a per-run service was used with no world");
    return *s_current;
}

World::~World() {
    makeCurrent();  // what the teardown calls reaches this world's context
    // Set before any callback runs, so code reached from the teardown can see it through
    // tearingDown().
    _tearingDown = true;
    _routines.stopEverything();
    _delayed.cancelEverything();
    while (!_roots.empty()) destroyObjectNow(_roots.front()->object());
    _objects.clear();
    _ownedSystems.clear();  // after the objects: their destroyed hooks still reach them
    _services.clear();      // after both: their teardown still reaches the context
    // Joins the two neighbours. With worlds A, B and C made in that order, destroying B links C to
    // A, and C becomes current whichever world was current before.
    if (_newer) _newer->_older = _older;
    else s_newest = _older;
    if (_older) _older->_newer = _newer;
    s_current = s_newest;
}

SceneObject& World::createObject(std::string name, Transform* parent) {
    makeCurrent();
    if (parent && &parent->world() != this) {
        log::error("[World] \"" + name + "\" cannot be created under an object of another world");
        parent = nullptr;
    }
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
    SceneObject& o = *owned;
    // Taken before the push, so it equals the slot the object is about to fill; destruction uses
    // it to empty that slot without a search.
    o._index = _objects.size();
    _objects.push_back(std::move(owned));
    Transform& t = o.transform();
    // The parent is set first because siblings() depends on it to give the list this object
    // belongs in.
    t._parent = parent;
    t.siblings().push_back(&t);
    // During a build the object is only recorded; endBuild() activates it once the whole template
    // stands.
    if (_building > 0) {
        o._suppressed = true;
        _builtObjects.push_back(&o);
    } else {
        o.refreshActive();
    }
    return o;
}

// Position and rotation come as a pair: rotation is dereferenced whenever position is given. A
// template that throws is logged and its partly built root is still returned, with endBuild() run
// as usual so the build count stays balanced.
SceneObject& World::instantiateUnder(const Template& tpl, Transform* parent, const Vector3* position,
                                     const Quaternion* rotation) {
    makeCurrent();
    beginBuild();
    SceneObject& root = createObject(tpl.name(), parent);
    try {
        tpl.build(root);
    } catch (const std::exception& e) {
        log::error("[Template] building \"" + tpl.name() + "\" failed: " + e.what());
    } catch (...) {
        log::error("[Template] building \"" + tpl.name() + "\" failed");
    }
    // After the build, which sets the root's own pose, and before endBuild(), so the first
    // callbacks already see the requested placement.
    if (position) root.transform().setPositionAndRotation(*position, *rotation);
    endBuild();
    return root;
}

SceneObject& World::instantiate(const Template& tpl, Transform* parent) {
    return instantiateUnder(tpl, parent, nullptr, nullptr);
}

SceneObject& World::instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return instantiateUnder(tpl, parent, &position, &rotation);
}

SceneObject* World::instantiate(std::string_view templateName, Transform* parent) {
    const Template* tpl = _templates.find(templateName);
    if (!tpl) {
        log::error("[World] no stored template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    return &instantiateUnder(*tpl, parent, nullptr, nullptr);
}

void World::endBuild() {
    // Builds nest: an instantiate inside a build raises the count to 2, its end lowers it to 1 and
    // returns here, and only the outer end reaches 0 and activates everything together.
    if (--_building > 0) return;
    // Callbacks below may instantiate again; they start a list of their own.
    std::vector<SceneObject*> built;
    built.swap(_builtObjects);
    // All flags are cleared before the first refresh, so no callback meets an object of this batch
    // that is still suppressed.
    for (SceneObject* o : built) o->_suppressed = false;
    for (SceneObject* o : built) o->refreshActive();
}

// Queues the shared anchor instead of the object's address. The anchor outlives its target and
// reads null once that is freed, so asking twice, or for a child of something already destroyed,
// is harmless.
void World::requestDestroy(Object& target) { _toDestroy.push_back(target._anchor); }

void World::flushStarts() {
    // Behaviours queued by an onStarted() call are reached in this same flush.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Behaviour* b = _pendingStarts[i];
        if (!b) continue;
        // Cleared even when the behaviour is no longer live: it leaves the queue unstarted and can
        // be queued again later.
        b->_startQueued = false;
        if (b->_live && !b->_started) {
            b->_started = true;
            callSafely(*b, "started", [b] { b->onStarted(); });
        }
    }
    _pendingStarts.clear();
}

// Systems may add or remove systems while they run; the loop re-reads the size.
template <class F>
void World::forEachSystem(F&& f) {
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        // The try is inside the loop, so a system that throws loses only its own turn.
        try {
            f(*_systems[i]);
        } catch (const std::exception& e) {
            log::error(std::string("[World] fixed-step system failed: ") + e.what());
        } catch (...) {
            log::error("[World] fixed-step system failed: unknown exception");
        }
    }
}

void World::step(float dt) {
    makeCurrent();
    _clock.beginFrame(dt);
    _routines.beginStep();
    flushStarts();

    while (_clock.beginFixedStep()) {
        // Repeated in each fixed step, so behaviours that became live in the previous one are
        // started before their first physics step.
        flushStarts();
        _live.forEach([](Behaviour& b) {
            // A behaviour that becomes live during this pass has not started yet and is left out
            // until a later flush.
            if (b._started) callSafely(b, "physics step", [&b] { b.onPhysicsStep(); });
        });
        const float fixed = _clock.fixedDeltaTime();
        forEachSystem([fixed](FixedStepSystem& s) { s.fixedStep(fixed); });
    }
    _clock.endFixedSteps();
    forEachSystem([](FixedStepSystem& s) { s.afterFixedSteps(); });

    flushStarts();
    _live.forEach([](Behaviour& b) {
        if (b._started) callSafely(b, "frame", [&b] { b.onFrame(); });
    });
    _delayed.run();
    _routines.resumeFrame();
    _live.forEach([](Behaviour& b) {
        if (b._started) callSafely(b, "after frame", [&b] { b.onAfterFrame(); });
    });
    forEachSystem([](FixedStepSystem& s) { s.beforeEndOfFrame(); });
    _routines.resumeEndOfFrame();
    // Late in the frame, so an object whose destruction was asked for earlier in the step stays
    // usable through the drawing and end-of-frame phases.
    destroyPending();
    _routines.endStep();
    _frameEnded.fire();
}

void World::addFixedStepSystem(FixedStepSystem& system) {
    // Adding a system twice has no effect, so it still runs once per pass.
    if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end()) _systems.push_back(&system);
}

// Only stops the system from being run; an adopted one stays owned by the world until teardown.
void World::removeFixedStepSystem(FixedStepSystem& system) { std::erase(_systems, &system); }

FixedStepSystem& World::adoptFixedStepSystem(std::unique_ptr<FixedStepSystem> system) {
    FixedStepSystem& s = *system;
    _ownedSystems.push_back(std::move(system));
    addFixedStepSystem(s);
    return s;
}

void World::sendFocus(bool hasFocus) {
    makeCurrent();
    // Unlike the frame phases this does not test _started, so a behaviour can hear of focus before
    // its started callback.
    _live.forEach([hasFocus](Behaviour& b) { callSafely(b, "focus", [&] { b.onFocus(hasFocus); }); });
    _focusChanged.fire(hasFocus);
}

void World::sendPause(bool paused) {
    makeCurrent();
    _live.forEach([paused](Behaviour& b) { callSafely(b, "pause", [&] { b.onPause(paused); }); });
    _pauseChanged.fire(paused);
}

SceneObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) {
        // A plain name matches at any depth, and the earliest created active object wins.
        for (const auto& o : _objects)
            if (o && o->activeInHierarchy() && o->name() == nameOrPath) return o.get();
        return nullptr;
    }
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Rig/Head/Eye" splits into "Rig" and "Head/Eye". "/Rig" leaves no rest, so it means the root
    // itself, where plain "Rig" could match a child.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Roots may share a name, so one without an active match does not end the search.
    for (Transform* r : _roots) {
        if (r->name() != first) continue;
        Transform* t = rest.empty() ? r : r->find(rest);
        if (t && t->object().activeInHierarchy()) return &t->object();
    }
    return nullptr;
}

void World::destroyPending() {
    // Requests made by the destroyed callbacks join the end of the queue and are served in this
    // same loop.
    for (std::size_t i = 0; i < _toDestroy.size(); ++i) {
        Object* target = _toDestroy[i]->target;
        if (!target) continue;
        if (auto* o = dynamic_cast<SceneObject*>(target)) destroyObjectNow(*o);
        else destroyComponentNow(static_cast<Component&>(*target));
    }
    _toDestroy.clear();
    if (_objectHoles == 0) return;
    // Closes the gaps in order: [A, null, C] becomes [A, C], and C's _index goes from 2 to 1.
    // Slots before the first gap are moved onto themselves, which unique_ptr leaves intact.
    std::size_t out = 0;
    for (auto& o : _objects) {
        if (!o) continue;
        o->_index = out;
        _objects[out++] = std::move(o);
    }
    _objects.resize(out);
    _objectHoles = 0;
}

void World::destroyComponentNow(Component& c) {
    SceneObject& o = c.object();
    // When the owner is dying, the subtree walk takes care of its components.
    if (c._dying || o._dying) return;
    c._dying = true;
    if (c._live) {
        c._live = false;
        callSafely(c, "disabled", [&] { c.engineDisabled(); });
    }
    callSafely(c, "destroyed", [&] { c.engineDestroyed(); });
    // Looked up only now, because the callbacks above may have changed the component list.
    auto it = std::find_if(o._components.begin(), o._components.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it == o._components.end()) return;
    // Ownership moves to a local, so the component is off the list and its anchor is null before
    // its destructor runs on return.
    std::unique_ptr<Component> owned = std::move(*it);
    o._components.erase(it);
    owned->_anchor->target = nullptr;
}

// Disabled callbacks for the whole subtree first, then destroyed callbacks, then freeing,
// so no callback meets a half-freed tree.
void World::destroyObjectNow(SceneObject& root) {
    if (root._dying) return;
    struct Walk {
        World& w;
        void disable(SceneObject& o) {
            o._dying = true;
            // Remembered because the flag is cleared before the callbacks. Routines are stopped
            // after them, which also catches any that a disabled callback started.
            const bool wasActive = o._activeInHierarchy;
            o._activeInHierarchy = false;
            for (std::size_t i = 0; i < o._components.size(); ++i) {
                Component& c = *o._components[i];
                if (!c._live) continue;
                c._live = false;
                callSafely(c, "disabled", [&] { c.engineDisabled(); });
            }
            if (wasActive)
                for (std::size_t i = 0; i < o._components.size(); ++i)
                    if (Behaviour* b = o._components[i]->_behaviour) w._routines.stopAll(*b);
            for (std::size_t i = 0; i < o._transform->_children.size(); ++i)
                disable(o._transform->_children[i]->object());
        }
        void destroyed(SceneObject& o) {
            for (std::size_t i = 0; i < o._components.size(); ++i) {
                Component& c = *o._components[i];
                // Keeps the destroyed callback to one call per component.
                if (c._dying) continue;
                c._dying = true;
                callSafely(c, "destroyed", [&] { c.engineDestroyed(); });
            }
            for (std::size_t i = 0; i < o._transform->_children.size(); ++i)
                destroyed(o._transform->_children[i]->object());
        }
        void free(SceneObject& o) {
            for (Transform* c : o._transform->_children) free(c->object());
            for (auto& c : o._components) c->_anchor->target = nullptr;
            o._anchor->target = nullptr;
            // Slots are emptied and not erased, so the _index of every other object stays valid
            // while the walk goes on.
            const std::size_t index = o._index;
            w._objects[index].reset();
            ++w._objectHoles;
        }
    } walk{*this};
    walk.disable(root);
    walk.destroyed(root);
    // Only the root is unlinked, since its descendants' child lists go away with their parents.
    // The destructor's loop relies on this to shorten _roots.
    std::vector<Transform*>& siblings = root._transform->siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), root._transform));
    walk.free(root);
}

}  // namespace engine
