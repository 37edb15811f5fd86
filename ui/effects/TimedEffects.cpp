/*
 * Supplies the concrete ends of timed transitions: Current reads the eased property, Apply writes
 * it, and OnStateChange passes the state's value to Request. Prepare puts the starting value in
 * place. MaterialColorEffect additionally keeps its colour in step with the state's material
 * whenever no transition is running.
 */
#include "ui/effects/TimedEffects.h"

#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

void CanvasFadeEffect::Prepare() {
    // Target and shown value are set together, so the effect begins at rest on the normal value.
    _target = normal;
    Apply(normal);
}
void CanvasFadeEffect::OnStateChange(InteractableState state) {
    if (const float* v = ValueOf(state)) Request(*v);
}
float CanvasFadeEffect::Current() const { return canvasGroup ? canvasGroup->alpha : 0.f; }
void CanvasFadeEffect::Apply(const float& alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void MaterialColorEffect::Prepare() {
    if (normal) _target = normal->color();
    SetColor();
    if (State* s = State::instance())
        connections() += s->settings.colorTheme.OnChanged.subscribe(engine::Subscriber::of(this), [this] { SetColor(); });
}
void MaterialColorEffect::OnStateChange(InteractableState state) {
    // Both tests are needed: the state may yield no entry, or an entry holding a null material.
    if (const engine::MaterialPtr* m = ValueOf(state); m && *m) Request((*m)->color());
}
void MaterialColorEffect::SetColor() {
    if (!interactable) return;
    const engine::MaterialPtr* m = ValueOf(interactable->interactableState());
    if (m && *m) Apply((*m)->color());
}
void MaterialColorEffect::onFrame() {
    // Outside a transition this picks up a colour edited on the state's material. During one it
    // would overwrite the eased colour, hence the flag.
    if (!_lerping) SetColor();
}
engine::Color MaterialColorEffect::Current() const { return targetMaterial ? targetMaterial->color() : engine::Color{}; }
void MaterialColorEffect::Apply(const engine::Color& color) {
    if (targetMaterial) targetMaterial->setColor(color);
}

void ScaleEffect::Prepare() {
    _target = normal;
    Apply(normal);
}
void ScaleEffect::OnStateChange(InteractableState state) {
    stopAllRoutines();
    if (const engine::Vector3* v = ValueOf(state)) Request(*v);
}
// Without a transform the fallback is the neutral scale 1, where the position below falls back to
// 0.
engine::Vector3 ScaleEffect::Current() const { return targetTransform ? targetTransform->localScale() : engine::Vector3(1.f); }
void ScaleEffect::Apply(const engine::Vector3& scale) {
    if (targetTransform) targetTransform->setLocalScale(scale);
}

void TranslateEffect::Prepare() {
    _target = normal;
    Apply(normal);
}
void TranslateEffect::OnStateChange(InteractableState state) {
    if (const engine::Vector3* v = ValueOf(state)) Request(*v);
}
engine::Vector3 TranslateEffect::Current() const {
    return targetTransform ? targetTransform->localPosition() : engine::Vector3(0.f);
}
void TranslateEffect::Apply(const engine::Vector3& position) {
    if (targetTransform) targetTransform->setLocalPosition(position);
}
