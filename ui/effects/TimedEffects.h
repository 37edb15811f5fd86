// Effects that ease to their state's value over real time after a delay: a canvas
// group's alpha, a material's colour, a transform's scale and its position. The scale
// effect halts a running transition on every state change, so a state with the same
// value leaves the scale where it stopped; the others let it run on.
#pragma once

#include "engine/render/Material.h"
#include "ui/effects/Effect.h"

namespace engine {
class CanvasGroup;
}

class CanvasFadeEffect : public TimedEffect<float> {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float& fadeTime = transitionTime;
    void OnStateChange(InteractableState state) override;

protected:
    void Prepare() override;
    float Current() const override;
    void Apply(const float& alpha) override;
};

class MaterialColorEffect : public TimedEffect<engine::MaterialPtr, engine::Color> {
public:
    engine::MaterialPtr targetMaterial;
    void OnStateChange(InteractableState state) override;
    bool lerping() const { return _lerping; }

protected:
    void Prepare() override;
    void onFrame() override;
    engine::Color Current() const override;
    void Apply(const engine::Color& color) override;
    void OnTransitionStart() override { _lerping = true; }
    void OnTransitionEnd() override { _lerping = false; }

private:
    // The colour of the material of the control's current state.
    void SetColor();
    bool _lerping = false;
};

class ScaleEffect : public TimedEffect<engine::Vector3> {
public:
    engine::Ref<engine::Transform> targetTransform;
    void OnStateChange(InteractableState state) override;

protected:
    void Prepare() override;
    engine::Vector3 Current() const override;
    void Apply(const engine::Vector3& scale) override;
};

class TranslateEffect : public TimedEffect<engine::Vector3> {
public:
    engine::Ref<engine::Transform> targetTransform;
    void OnStateChange(InteractableState state) override;

protected:
    void Prepare() override;
    engine::Vector3 Current() const override;
    void Apply(const engine::Vector3& position) override;
};
