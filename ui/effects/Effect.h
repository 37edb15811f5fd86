// An effect shows one control's state: it holds a value for each of the four states
// and applies the value of the new state whenever the control's state changes. When it
// starts it prepares, subscribes and applies the current state at once. EffectValues
// holds the four values; TimedEffect eases to a value over real time after a delay, one
// transition at a time (an effect that is not live takes the value at once).
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableState.h"

class Effect : public engine::Behaviour {
public:
    engine::Ref<Tessorin::Interactable> interactable;  // scene setting

    // Applies the control's current state again.
    void Render() {
        if (interactable) OnStateChange(interactable->interactableState());
    }
    virtual void OnStateChange(InteractableState state) = 0;

protected:
    // Whether a routine may start here: live, and the world not ending.
    bool CanRun() const { return isActiveAndEnabled() && !world().tearingDown(); }
    // Runs before the subscription; overrides prepare their own state first.
    virtual void Prepare() {}
    void onStarted() override {
        Prepare();
        if (!interactable) return;
        connections() += interactable->onButtonStateChange.subscribe(engine::Subscriber::of(this),
                                                                    [this](InteractableState s) { OnStateChange(s); });
        OnStateChange(interactable->interactableState());
    }
};

template <class T>
class EffectValues : public Effect {
public:
    T normal{}, hover{}, clicked{}, clickedHover{};

protected:
    // The value of a state; null outside the four.
    const T* ValueOf(InteractableState state) const {
        switch (state) {
            case InteractableState::normal: return &normal;
            case InteractableState::normalHover: return &hover;
            case InteractableState::clicked: return &clicked;
            case InteractableState::clickedHover: return &clickedHover;
        }
        return nullptr;
    }
};

inline bool SameTarget(float a, float b) { return a == b; }
inline bool SameTarget(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
inline bool SameTarget(const engine::Color& a, const engine::Color& b) {
    const engine::Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

template <class T, class V = T>
class TimedEffect : public EffectValues<T> {
public:
    float delay = 0.f;
    float transitionTime = 0.3f;

protected:
    virtual V Current() const = 0;
    virtual void Apply(const V& value) = 0;

    // A new target starts a new transition; the one running now is dropped. The target
    // is stored once the delay is over.
    void Request(const V& value) {
        if (SameTarget(value, _target)) return;
        this->stopAllRoutines();
        if (!this->CanRun()) {
            _target = value;  // nothing runs on an effect that is not live: rest on the value
            Apply(value);
            return;
        }
        this->startRoutine(Transition(value));
    }
    engine::Routine Transition(V value) {
        if (delay > 0.f) co_await engine::wait_realtime(delay);
        _target = value;
        OnTransitionStart();
        const V start = Current();
        const engine::Clock& clock = this->world().clock();
        const float t0 = clock.unscaledTime();
        for (float elapsed = 0.f; elapsed < transitionTime; elapsed = clock.unscaledTime() - t0) {
            Apply(start + (value - start) * engine::clamp01(elapsed / transitionTime));
            co_await engine::next_frame();
        }
        Apply(value);
        OnTransitionEnd();
    }
    virtual void OnTransitionStart() {}
    virtual void OnTransitionEnd() {}
    // Disabling stops the transition and rests on the target.
    void onDisabled() override {
        this->stopAllRoutines();
        OnTransitionEnd();
        Apply(_target);
    }

    V _target{};
};
