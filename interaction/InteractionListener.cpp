#include "interaction/InteractionListener.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "interaction/IGrabber.h"

namespace Tessorin {

namespace {
// Room for both hands' grabbers and then some, so hovering never allocates in play.
constexpr std::size_t kGrabberSlots = 4;
}  // namespace

InteractionListener::InteractionListener() { _hoveredGrabbers.reserve(kGrabberSlots); }

void InteractionListener::Keep(const InteractionData& data) {
    _lastInteractionData = data;
    _hasData = true;
}

void InteractionListener::Log(std::string_view what, const InteractionData& data) const {
    if (!_logInteractions) return;
    engine::log::info(object().name() + std::string(what) + (data.hand == Hand::left ? "left" : "right"));
}

void InteractionListener::HoverOn(const InteractionData& data) {
    Log(" Hovered on by ", data);
    _hovered = true;
    Keep(data);
    if (IGrabber* grabber = data.grabber.get())
        if (std::find(_hoveredGrabbers.begin(), _hoveredGrabbers.end(), grabber) == _hoveredGrabbers.end())
            _hoveredGrabbers.emplace_back(grabber);
    OnHoverOn(data);
}

void InteractionListener::HoverOff(const InteractionData& data) {
    Log(" Hovered off by ", data);
    Keep(data);
    if (IGrabber* grabber = data.grabber.get()) {
        auto it = std::find(_hoveredGrabbers.begin(), _hoveredGrabbers.end(), grabber);
        if (it != _hoveredGrabbers.end()) _hoveredGrabbers.erase(it);
    }
    // A grabber destroyed while it hovered no longer counts.
    std::erase_if(_hoveredGrabbers, [](const engine::Ref<IGrabber>& g) { return !g; });
    if (!_hoveredGrabbers.empty()) return;
    _hovered = false;
    OnHoverOff(data);
}

void InteractionListener::ClickDown(const InteractionData& data) {
    Log(" clicked down by ", data);
    _grabbed = true;
    Keep(data);
    OnClickDown(data);
}

void InteractionListener::ClickUp(const InteractionData& data) {
    Log(" clicked up by ", data);
    _grabbed = false;
    Keep(data);
    OnClickUp(data);
}

void InteractionListener::ForceRemoveInteractions() {
    if (_logInteractions) engine::log::info(object().name() + " Force removed all interactions");
    _hovered = false;
    _grabbed = false;
    // A grabber may hover this listener again while it lets go; those calls land in a
    // list that is emptied below either way, so work on a copy taken first.
    const auto grabbers = std::move(_hoveredGrabbers);
    _hoveredGrabbers.clear();
    _hoveredGrabbers.reserve(kGrabberSlots);
    for (const engine::Ref<IGrabber>& g : grabbers)
        if (IGrabber* grabber = g.get()) grabber->ForceRemoveHoverAndInterActions();
    _hoveredGrabbers.clear();
}

InteractionListener* InteractionListener::Find(engine::SceneObject& object) {
    return object.getComponentInParent<InteractionListener>();
}

}  // namespace Tessorin
