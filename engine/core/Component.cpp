/*
 * Turns changes of the enabled flag and the object's activity into lifecycle hooks, with
 * refreshLive() as the one place that decides which hook runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return _object->transform(); }
World& Component::world() const { return _object->world(); }
const std::string& Component::name() const { return _object->name(); }

void Component::setEnabled(bool enabled) {
    // On an inactive object a change is only remembered, and takes effect when refreshLive() runs
    // after activation.
    if (this == _object->_transform || _enabled == enabled) return;
    _enabled = enabled;
    refreshLive();
}

void Component::destroy() {
    if (this == _object->_transform) {
        log::error("[Transform] a transform cannot be destroyed; destroy its object instead");
        return;
    }
    if (_destroyPending || _dying) return;
    _destroyPending = true;
    _object->world().requestDestroy(*this);
}

void Component::refreshLive() {
    if (_dying) return;
    const SceneObject& o = *_object;
    if (o._activeInHierarchy && !_created) {
        // Set before the hook, so a nested refreshLive() does not create it twice.
        _created = true;
        callSafely(*this, "created", [&] { engineCreated(); });
    }
    // Evaluated after the created hook, which may itself have disabled the component.
    const bool should = _enabled && o._activeInHierarchy && !_dying;
    if (should == _live) return;
    // Updated first so that a setEnabled() call inside the hook compares against the new state.
    _live = should;
    if (should) callSafely(*this, "enabled", [&] { engineEnabled(); });
    else callSafely(*this, "disabled", [&] { engineDisabled(); });
}

}  // namespace engine
