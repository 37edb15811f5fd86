/*
 * Applies a state's value in the same call that reports the state, without easing. Most effects
 * here ask ValueOf for a pointer and leave their target untouched when it is null; CallbackEffect
 * picks one of its own lists instead. TextTagEffect also listens for language changes and renders
 * again from a coroutine one frame later.
 */
#include "ui/effects/InstantEffects.h"

#include "core/localisation/Localisation.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "ui/shapes/AutoCubeUi.h"
#include "ui/shapes/Borders.h"

void AlphaEffect::OnStateChange(InteractableState state) {
    const float* alpha = ValueOf(state);
    if (!alpha || !target) return;
    if (engine::Material* m = target->material()) {
        // The colour is read first so that red, green and blue survive; the alpha alone is
        // replaced.
        engine::Color c = m->color();
        c.a = *alpha;
        m->setColor(c);
    }
}

void AnimationTriggerEffect::OnStateChange(InteractableState state) {
    // The test is on the pointer, not the flag, so a state whose value is false still reaches the
    // animator.
    if (const bool* on = ValueOf(state); on && animator) animator->setBool(boolName, *on);
}

void FontSwapEffect::OnStateChange(InteractableState state) {
    if (const engine::FontFamily* font = ValueOf(state)) SetFont(*font);
}
void FontSwapEffect::SetFont(engine::FontFamily font) {
    if (target) target->setFamily(font);
}

void MaterialSwapEffect::OnStateChange(InteractableState state) {
    const engine::MaterialPtr* m = ValueOf(state);
    if (!m) return;
    if (_renderer) {
        // A null material hides this renderer and leaves its old material in place. The group's
        // renderers just receive the material; their enabled flags aren't touched.
        _renderer->setEnabled(*m != nullptr);
        if (*m) _renderer->setSharedMaterial(*m);
    }
    for (const auto& r : _rendererGroup)
        if (r) r->setSharedMaterial(*m);
}

void TargetEnabledEffect::OnStateChange(InteractableState state) {
    if (const bool* on = ValueOf(state)) SetActive(*on);
}
void TargetEnabledEffect::SetActive(bool on) {
    if (enabled() && target) target->setActive(on);
}

void TextMaterialSwapEffect::OnStateChange(InteractableState state) {
    if (const engine::MaterialPtr* m = ValueOf(state)) SetMaterial(*m);
}
void TextMaterialSwapEffect::SetMaterial(engine::MaterialPtr material) {
    if (_text) _text->setFontMaterial(std::move(material));
}

// Adding is idempotent, since each end is checked first. Removing starts from the opening tag:
// without one, a lone closing tag stays. Bold "Play" has 11 characters, 8 once the opening tag is
// gone, and the cut at 4 leaves "Play".
std::string TextTagEffect::WithBoldTags(std::string text, bool on) {
    const auto starts = [&] { return text.starts_with("<b>"); };
    const auto ends = [&] { return text.ends_with("</b>"); };
    if (on) {
        if (!starts()) text = "<b>" + text;
        if (!ends()) text += "</b>";
    } else if (starts()) {
        text.erase(0, 3);
        if (ends()) text.erase(text.size() - 4);
    }
    return text;
}

void TextTagEffect::OnStateChange(InteractableState state) {
    if (const bool* on = ValueOf(state); on && _text) _text->setText(WithBoldTags(_text->text(), *on));
}

void TextTagEffect::onStarted() {
    // This override replaces the base start-up, so it has to call it.
    Effect::onStarted();
    _languageChanged = Localisation::OnLanguageChanged().subscribe(engine::Subscriber::of(this), [this] {
        if (CanRun()) startRoutine(RenderNextFrame());
    });
}

engine::Routine TextTagEffect::RenderNextFrame() {
    co_await engine::next_frame();
    Render();
}

void ThicknessEffect::OnStateChange(InteractableState state) {
    const float* s = ValueOf(state);
    if (!s) return;
    if (_autoCubeUi) {
        _autoCubeUi->_s = *s;
        // A box with `_updateAtRuntime` off stops laying itself out after a few frames, so the new
        // thickness needs this call to show. The frame below lays itself out every frame.
        _autoCubeUi->UpdateBorderPosition();
    }
    if (_autoBroder) _autoBroder->s = *s;
}

void CallbackEffect::OnStateChange(InteractableState state) {
    const Callbacks* list = state == InteractableState::normal        ? &normal
                            : state == InteractableState::normalHover ? &hover
                            : state == InteractableState::clicked     ? &onClick
                            : state == InteractableState::clickedHover ? &onClickHover
                                                                       : nullptr;
    if (!list) return;
    // Runs in list order over the member itself, so a callback must not add to or remove from the
    // list that is being run.
    for (const auto& callback : *list)
        if (callback) callback();
}
