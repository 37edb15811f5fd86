// Effects that apply their state's value at once: a renderer's alpha, an animator flag,
// a label's font and material, bold tags around a label's text, materials of renderers,
// an object shown or hidden, the edge thickness of a box and a frame, and callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "ui/effects/Effect.h"

namespace engine {
class Animator;
class Renderer;
class SceneObject;
class TextLabel;
}  // namespace engine
class AutoCubeUi;
class AutoBorder;

class AlphaEffect : public EffectValues<float> {
public:
    engine::Ref<engine::Renderer> target;
    void OnStateChange(InteractableState state) override;
};

class AnimationTriggerEffect : public EffectValues<bool> {
public:
    std::string boolName;
    engine::Ref<engine::Animator> animator;
    void OnStateChange(InteractableState state) override;
};

class FontSwapEffect : public EffectValues<engine::FontFamily> {
public:
    engine::Ref<engine::TextLabel> target;
    void OnStateChange(InteractableState state) override;
    void SetFont(engine::FontFamily font);
};

class MaterialSwapEffect : public EffectValues<engine::MaterialPtr> {
public:
    engine::Ref<engine::Renderer> _renderer;
    std::vector<engine::Ref<engine::Renderer>> _rendererGroup;
    void OnStateChange(InteractableState state) override;
};

class TargetEnabledEffect : public EffectValues<bool> {
public:
    engine::Ref<engine::SceneObject> target;
    void OnStateChange(InteractableState state) override;
    void SetActive(bool on);
};

class TextMaterialSwapEffect : public EffectValues<engine::MaterialPtr> {
public:
    engine::Ref<engine::TextLabel> _text;
    void OnStateChange(InteractableState state) override;
    void SetMaterial(engine::MaterialPtr material);
};

// Bold tags on or off around a label's text; after a language change (which rewrites
// the text) it applies the current state again a frame later.
class TextTagEffect : public EffectValues<bool> {
public:
    engine::Ref<engine::TextLabel> _text;
    void OnStateChange(InteractableState state) override;
    // The text with bold tags added (on) or removed (off).
    static std::string WithBoldTags(std::string text, bool on);

protected:
    void onStarted() override;
    void onDestroyed() override { _languageChanged.disconnect(); }

private:
    engine::Routine RenderNextFrame();
    engine::Connection _languageChanged;
};

class ThicknessEffect : public EffectValues<float> {
public:
    ThicknessEffect() { normal = hover = clicked = clickedHover = 400.f; }
    engine::Ref<AutoCubeUi> _autoCubeUi;
    engine::Ref<AutoBorder> _autoBroder;
    void OnStateChange(InteractableState state) override;
};

// Scene-bound callbacks per state; the last two lists are named onClick and onClickHover.
class CallbackEffect : public Effect {
public:
    using Callbacks = std::vector<std::function<void()>>;
    Callbacks normal, hover, onClick, onClickHover;
    void OnStateChange(InteractableState state) override;
};
