/*
 * Connects buttons, toggles and grab handles to the objects, colours and materials they control.
 * Most components subscribe once, when started or created, and keep the subscription in their
 * connections; the handlers then switch objects through one shared helper or pass a selection on
 * as an event. The swatch colours and the palette's visibility are instead worked out again every
 * frame, so they follow changes that no event reports.
 */
#include "ui/ControlBindings.h"

#include "core/models/ColorTheme.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "input/HandTracking.h"
#include "play/GrabAction.h"
#include "puzzle/MaterialFinder.h"
#include "ui/VrButton.h"
#include "ui/VrToggle.h"
#include "ui/effects/InstantEffects.h"

namespace {
// Ignores an empty reference and calls setActive only on a real change, so callers may use it
// every frame.
void show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->setActive(shown);
}
}  // namespace

void ButtonActivator::onStarted() {
    if (!vrButton) return;
    // Each click applies the same goOn value; a second click does not undo the first.
    connections() += vrButton->OnClick.subscribe(engine::Subscriber::of(this), [this] { show(targetGo, goOn); });
}

void ToggleActivator::onStarted() {
    // Replaces whatever _toggle held with the toggle on this object.
    _toggle = getComponent<VrToggle>();
    if (!_toggle) return;
    show(_target, _toggle->isOn);
    connections() += _toggle->OnToggle.subscribe(engine::Subscriber::of(this), [this](bool on) { show(_target, on); });
}

void ToggleDeactivator::onCreated() {
    // The toggle is not looked up here, so it must be set before creation or nothing is bound.
    if (!_toggle) return;
    show(_target, !_toggle->isOn);
    connections() += _toggle->OnToggle.subscribe(engine::Subscriber::of(this), [this](bool on) { show(_target, !on); });
}

void TwoButtonToggle::onStarted() {
    const engine::Subscriber me = engine::Subscriber::of(this);
    // Each button leads to the other panel: clicking A hides panel A together with button A and
    // brings up panel B with button B.
    if (buttonA) connections() += buttonA->OnClick.subscribe(me, [this] { TogglePanels(false); });
    if (buttonB) connections() += buttonB->OnClick.subscribe(me, [this] { TogglePanels(true); });
}

void TwoButtonToggle::TogglePanels(bool aVisible) {
    show(panelA, aVisible);
    show(panelB, !aVisible);
    if (buttonA) show(engine::Ref<engine::SceneObject>(&buttonA->object()), aVisible);
    if (buttonB) show(engine::Ref<engine::SceneObject>(&buttonB->object()), !aVisible);
}

// The swatch's own colour while its toggle is on, otherwise the theme's; without a state or active
// theme it is white at 0.6 alpha.
engine::Color UiColor::CubeColor() const {
    if (toggle && toggle->isOn) return matColor;
    const State* s = State::instance();
    const ColorTheme* theme = s ? s->colorThemeModel.ActiveTheme.get() : nullptr;
    return theme ? theme->uiWhiteAlphaAndroid : engine::Color{1, 1, 1, 0.6f};
}

void UiColor::SetColor(engine::Renderer* r, engine::Color c) {
    if (!r) return;
    engine::MaterialPropertyBlock block;
    // Reads the current block first so that its other properties survive the write.
    r->getPropertyBlock(block);
    block.setColor("_Color", c);
    r->setPropertyBlock(block);
}

void UiColor::onStarted() {
    if (color) matColor = color->color();
    SetColor(blob.get(), CubeColor());
    SetColor(cube.get(), CubeColor());
    if (!toggle) return;
    connections() += toggle->OnToggle.subscribe(engine::Subscriber::of(this), [this](bool on) {
        SetColor(cube.get(), CubeColor());
        if (on) OnSelect.fire(matColor, true);
    });
}

void UiColor::onFrame() {
    if (color) matColor = color->color();
    SetColor(blob.get(), matColor);
    SetColor(cube.get(), CubeColor());
}

void UiMaterial::onStarted() {
    const engine::MaterialPtr& m = Tessorin::MaterialFinder::GetMaterial(materialKey, Tessorin::MaterialType::Unlit);
    if (blob) blob->setSharedMaterial(m);
    if (materialSwapEffect) materialSwapEffect->clicked = materialSwapEffect->clickedHover = m;
    if (toggle)
        connections() += toggle->OnToggle.subscribe(engine::Subscriber::of(this), [this](bool on) {
            if (on) OnSelect.fire(materialKey);
        });
}

void ColorPaletteView::TurnOff() {
    if (targetToggle && targetToggle->isOn) targetToggle->Set(false);
}

void ColorPaletteView::onFrame() {
    if (!targetToggle) return;
    const HandTracking* tracking = HandTracking::I();
    const bool tracked = tracking && tracking->IsActive();
    // An open palette is first switched off, while its object is still active; the next frame
    // finds it off and hides the object. It shows again once tracking ends.
    if (tracked && targetToggle->isOn) TurnOff();
    else show(engine::Ref<engine::SceneObject>(&targetToggle->object()), !tracked);
}

void ColorPaletteView::onDisabled() { TurnOff(); }

void HideWhenGrabbed::onStarted() {
    if (!_grabaction) return;
    connections() += _grabaction->OnGrab.subscribe(engine::Subscriber::of(this), [this](const Tessorin::InteractionData&) {
        // With grabsUntilHide at 3 the third grab hides the target, and so does every later one if
        // something has shown it again.
        if (++_grabs >= grabsUntilHide) show(_hideTarget, false);
    });
}

void SnapToTargetOnRelease::onStarted() {
    if (!grabAction) return;
    connections() += grabAction->OnRelease.subscribe(engine::Subscriber::of(this), [this](const Tessorin::InteractionData&) {
        // Copies the local position only, so the two coincide only if their parents' spaces match;
        // rotation is left alone.
        if (target) transform().setLocalPosition(target->localPosition());
    });
}
