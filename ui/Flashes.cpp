/*
 * Animates a renderer's material colour over time. The flash and the swap run as routines, and
 * each new call stops the one before, so a single routine writes the colour. The alpha strobe
 * works from per-frame state instead and needs Setup to give it a renderer and record its colours
 * first.
 */
#include "ui/Flashes.h"

#include <cmath>

#include "core/base/Colorx.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace {
engine::Material* materialOf(const engine::Ref<engine::Renderer>& r) { return r ? r->material() : nullptr; }
}  // namespace

void ColorFlash::onStarted() {
    _renderer = getComponent<engine::Renderer>();
    if (engine::Material* m = materialOf(_renderer)) _originalColor = m->color();
    HSBColor hsb = HSBColor::FromColor(_originalColor);
    // The flash colour is the original with its brightness raised, for example from 0.3 to 0.7 at
    // the default 0.4, and fully opaque.
    hsb.b += strobeLightness;
    hsb.a = 1.f;
    _flashColor = hsb.ToColor();
}

void ColorFlash::Flash(float duration) {
    stopAllRoutines();
    startRoutine(Run(duration));
}

engine::Routine ColorFlash::Run(float duration) {
    const float t0 = world().clock().time();
    // Starts at the flash colour and blends back. A duration of zero or less skips the loop, so
    // the division never sees it.
    for (float elapsed = 0.f; elapsed < duration; elapsed = world().clock().time() - t0) {
        if (engine::Material* m = materialOf(_renderer)) m->setColor(Colorx::Slerp(_flashColor, _originalColor, elapsed / duration));
        co_await engine::next_frame();
    }
    // The loop ends before the blend reaches 1, so the exact original is set here.
    if (engine::Material* m = materialOf(_renderer)) m->setColor(_originalColor);
}

void ColorSwap::onStarted() {
    _renderer = getComponent<engine::Renderer>();
    if (originalMaterial) _originalColor = originalMaterial->color();
}

void ColorSwap::Swap() {
    stopAllRoutines();
    // The material is exchanged before the routine starts, so the fade begins from the fade
    // material's colour.
    if (_renderer && fadeMaterial) _renderer->setSharedMaterial(fadeMaterial);
    startRoutine(ChangeColor(swapColor, false));
}

void ColorSwap::Revert() {
    stopAllRoutines();
    startRoutine(ChangeColor(_originalColor, true));
}

engine::Routine ColorSwap::ChangeColor(engine::Color to, bool restoreMaterial) {
    const float t0 = world().clock().time();
    const engine::Material* now = materialOf(_renderer);
    const engine::Color from = now ? now->color() : to;
    for (float elapsed = 0.f; elapsed < swapSpeed; elapsed = world().clock().time() - t0) {
        if (engine::Material* m = materialOf(_renderer)) m->setColor(Colorx::Slerp(from, to, elapsed / swapSpeed));
        co_await engine::next_frame();
    }
    // On the way back the original material returns only after the fade has run on the current
    // one.
    if (restoreMaterial && _renderer && originalMaterial) _renderer->setSharedMaterial(originalMaterial);
}

void AlphaStrobe::Setup(engine::Renderer* renderer) {
    _renderer = renderer;
    _originalColor = Current();
    _strobeColor = _originalColor;
    // An opaque original with alpha 1 gives a strobe alpha of 0.
    _strobeColor.a -= 1.f;
}

engine::Color AlphaStrobe::Current() const {
    const engine::Renderer* r = _renderer.get();
    return r && r->sharedMaterial() ? const_cast<engine::Renderer*>(r)->material()->color() : engine::Color{};
}

void AlphaStrobe::SetCurrent(const engine::Color& c) {
    if (engine::Material* m = materialOf(_renderer)) m->setColor(c);
}

void AlphaStrobe::SetStrobing(bool on) {
    _strobing = on;
    if (!on) SetCurrent(_originalColor);
}

void AlphaStrobe::Flash(float duration) {
    _flashDuration = duration;
    _flashStart = world().clock().time();
    _flashing = true;
}

void AlphaStrobe::StartPingRepeated(float interval) {
    // Without this, a second call would leave two timers running.
    cancelInvokes();
    Flash();
    invokeRepeating([this] { Flash(); }, interval, interval);
}

void AlphaStrobe::onFrame() {
    const float now = world().clock().time();
    engine::Color c = Current();
    if (_strobing) {
        // Maps the sine from -1..1 to an alpha of 0..1; one cycle takes about 1.57 s.
        c.a = (std::sin(4.f * now) + 1.f) / 2.f;
        SetCurrent(c);
    }
    if (_flashing) {
        const float f = _flashDuration > 0.f ? engine::clamp01((now - _flashStart) / _flashDuration) : 1.f;
        // Blends from the alpha of this frame, not from the one at the start of the flash, so the
        // steps build on each other and the fade runs faster than linear. A zero duration gets
        // there in one frame.
        c.a = c.a + f * (_strobeColor.a - c.a);
        SetCurrent(c);
        if (f >= 1.f) _flashing = false;
    }
}
