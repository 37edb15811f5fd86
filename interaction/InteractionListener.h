// Marks an interactive object: grabbers, fingertip pushers and hand volumes call its hover
// and click operations, and it re-publishes them as events. Several grabbers may hover at
// once; it stays hovered until the last of them leaves. Sources without a grabber (the
// fingertip pushers) are not counted: their hover-off ends the hover whenever no grabber
// is listed, and they re-send hover-on while they point at a listener that is not hovered.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "interaction/InteractionData.h"

namespace Tessorin {

class IGrabber;

class InteractionListener : public engine::Behaviour {
public:
    InteractionListener();

    engine::Event<const InteractionData&> OnHoverOn, OnHoverOff, OnClickDown, OnClickUp;
    bool _logInteractions = false;  // scene setting: a log line per call

    // Fires OnHoverOn on every call; lists a grabber once.
    void HoverOn(const InteractionData& data);
    // Unlists the grabber; ends the hover and fires OnHoverOff only when none is left.
    void HoverOff(const InteractionData& data);
    void ClickDown(const InteractionData& data);
    void ClickUp(const InteractionData& data);
    // Clears hovered and grabbed and asks every hovering grabber to let go; fires nothing
    // itself (the grabbers' queued hover-offs fire later). Runs on disable and destroy too.
    void ForceRemoveInteractions();

    virtual bool IsHovered() const { return _hovered; }
    virtual const InteractionData* GetLastInteractionData() const { return _hasData ? &_lastInteractionData : nullptr; }
    bool IsGrabbed() const { return _grabbed; }
    std::size_t HoveringGrabberCount() const { return _hoveredGrabbers.size(); }

    // The listener on this object or its nearest ancestor, as fingertips and pushers look
    // for one; null when none up the chain has one.
    static InteractionListener* Find(engine::SceneObject& object);

protected:
    void onDisabled() override { ForceRemoveInteractions(); }
    void onDestroyed() override { ForceRemoveInteractions(); }

private:
    void Keep(const InteractionData& data);
    void Log(std::string_view what, const InteractionData& data) const;

    InteractionData _lastInteractionData;
    bool _hasData = false;
    std::vector<engine::Ref<IGrabber>> _hoveredGrabbers;
    bool _hovered = false;
    bool _grabbed = false;
};

}  // namespace Tessorin
