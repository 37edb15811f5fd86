// Contact-driven controls. TriggerEvents turns its trigger volume's contacts into
// one-frame pulses (entered, left) and a steady flag (in contact); TwoStepTouch reads a
// hover volume and a click volume after each frame into hover and click events. Switch
// flips on each contact of an allowed layer and plays its animator states; UiButton
// goes down while touched.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "interaction/Interactable.h"

namespace engine {
class Animator;
}

class TriggerEvents : public engine::Behaviour {
public:
    bool triggerEnter = false, triggerStay = false, triggerExit = false;

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::Routine Pulse(bool TriggerEvents::*flag);
};

class TwoStepTouch : public engine::Behaviour {
public:
    engine::Event<> OnHoverOn, OnHoverOff, OnClickStart, OnClickEnd;
    engine::Ref<TriggerEvents> _hover, _click;

protected:
    void onAfterFrame() override;
};

class Switch : public Tessorin::Interactable {
public:
    std::uint32_t interactableLayers = ~0u;
    engine::Event<> OnActivated, OnDeActivated;
    engine::Ref<engine::Animator> _anim;

    void Activate();
    void DeActivate();
    bool isActivated() const { return _active; }

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool _active = false;
};

class UiButton : public Tessorin::Interactable {
public:
    std::uint32_t interactableLayers = ~0u;
    engine::Event<> OnDown, OnUp;
    engine::Ref<engine::Animator> _anim;

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
