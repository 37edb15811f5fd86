// Effects on a button's depth and edges: the box height eased over 0.3 s of game time,
// the face's depth (`GrowEffect`, which with tracked hands follows the fingertip down
// while it is within the button's depth), the edge thickness played along a curve once
// per state, and the edges thinning as a hand pushes the face in.
#pragma once

#include <functional>

#include "ui/effects/Effect.h"

class AutoCubeUi;
class AutoBorder;

// A curve over 0..1, as the scene gives it.
using EffectCurve = std::function<float(float)>;

// The smoothstep ease both height effects share: from `from` to `to` over 0.3 s of
// scaled time, each frame handing the value to `apply`.
engine::Routine EaseHeight(engine::World& world, float from, float to, std::function<void(float)> apply);

class CubeHeightEffect : public EffectValues<float> {
public:
    engine::Ref<AutoCubeUi> _target;
    void OnStateChange(InteractableState state) override;

protected:
    void onDisabled() override;
};

class GrowEffect : public EffectValues<float> {
public:
    GrowEffect() {
        normal = clicked = 0.001f;
        hover = clickedHover = 1.f;
    }
    engine::Ref<engine::Transform> _target;  // the face whose local z scale is the depth
    bool _pushable = true;
    engine::Ref<AutoCubeUi> _autoCubeUi;  // the one on this object when unset
    bool _customHeight = false;
    float _buttonMaxHeight = 0.f;
    engine::Ref<engine::Transform> _interactingTransform;

    void OnStateChange(InteractableState state) override;
    float CurrentHeight01() const;
    float CurrentHeight() const { return CurrentHeight01() * ButtonHeight(); }
    bool Touched() const { return _touched; }

protected:
    void Prepare() override;
    void onDisabled() override;

private:
    float ButtonHeight() const;
    void SetDepth(float z);
    engine::Routine Push();
    bool _touched = false;
};

class ThicknessAnimationEffect : public Effect {
public:
    engine::Ref<AutoCubeUi> _autoCubeUi;
    engine::Ref<AutoBorder> _autoBroder;
    bool handTrackingOnly = false;
    float animationDuration = 0.3f;
    bool animateNormal = false, animateHover = false, animateClicked = false, animateClickedHover = false;
    EffectCurve normal, hover, clicked, clickedHover;
    float _defaultThickness = 400.f;

    void OnStateChange(InteractableState state) override;
    bool animating() const { return _animInProgress; }

protected:
    void Prepare() override;
    void onDisabled() override;

private:
    void SetThickness(float s);
    engine::Routine Animate(EffectCurve curve);
    bool _animInProgress = false;
};

class ThicknessGrowMultiplierEffect : public engine::Behaviour {
public:
    engine::Ref<AutoCubeUi> _autoCubeUi;
    EffectCurve _multiplier;
    engine::Ref<GrowEffect> _growEffect;
    engine::Ref<Tessorin::Interactable> _interactable;  // the one on this object when unset
    float _defaultWidth = 400.f;

protected:
    void onStarted() override;
    void onFrame() override;
};
