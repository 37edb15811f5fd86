/*
 * Colours a renderer through a property block, as a repeating strobe or a single timed flash. Both
 * run through `ColorStep`, which fades from a lightened colour back to the original. `UpdateColor`
 * only stores the two colours, so a new one shows at the next step or when strobing is switched
 * off.
 */
#include "play/ColorStrobe.h"

#include <algorithm>
#include <cmath>

#include "core/base/Colorx.h"
#include "core/base/Globals.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

void ColorStrobe::Setup(engine::Renderer* renderer, const engine::Vector3Int& coords) {
    _renderer = renderer;
    _coords = coords;
    _strobing = false;
    _flashing = false;
    SetStrobing(false, _expandFlash);
    _expandColor = {1, 1, 1, 0.7f};
    _expandColorDark = {1, 1, 1, 0.2f};
    _expandFadeColor = {1, 1, 1, 0};
    _randomSizeOffset = std::min(world().services().get<engine::Random>().value(), 0.999f) * 0.001f;  // [0, 0.001)
}

// Switching on only sets flags and leaves the drawing to the next frame; switching off restores
// the original colour at once and hides the cube.
void ColorStrobe::SetStrobing(bool value, bool expandFlash) {
    _strobing = value;
    _expandFlash = expandFlash;
    if (value) return;
    _propBlock.setColor("_Color", _originalColor);
    _propBlock.setVector("_Coordinate", {static_cast<float>(_coords.x), static_cast<float>(_coords.y),
                                         static_cast<float>(_coords.z), 0});
    Apply();
    if (engine::Renderer* cube = _expandingCube.get()) cube->object().setActive(false);
}

void ColorStrobe::Flash(float duration) {
    _flashDuration = duration;
    _flashStart = world().clock().unscaledTime();
    _flashing = true;
}

void ColorStrobe::UpdateColor(const engine::Color& color) {
    _originalColor = color;
    HSBColor hsb = HSBColor::FromColor(color);
    hsb.b += strobeLightness;
    _strobeColor = hsb.ToColor();
}

void ColorStrobe::onFrame() {
    const float now = world().clock().unscaledTime();
    // The phase comes from the world's clock and not from a start time, so strobing objects stay
    // in step.
    if (_strobing) ColorStep(std::fmod(now, Globals::StrobeSpeed));
    if (_flashing) {
        // A flash of 0.5 s is at 0.4 after 0.2 s. A zero duration counts as finished: one step at
        // 1, then it ends.
        const float f = _flashDuration > 0 ? (now - _flashStart) / _flashDuration : 1.0f;
        ColorStep(f);
        if (f >= 1) _flashing = false;
    }
}

void ColorStrobe::ColorStep(float f) {
    _propBlock.setColor("_Color", Colorx::Slerp(_strobeColor, _originalColor, std::clamp(f, 0.0f, 1.0f)));
    Apply();
    engine::Renderer* cube = _expandingCube.get();
    if (!cube || !_expandFlash) return;
    cube->object().setActive(f < 0.99f);
    State* s = state();
    const engine::Color& from = s && s->settings.nightMode.Get() ? _expandColorDark : _expandColor;
    // This is the shared material, so other renderers using it change colour too.
    if (engine::Material* shared = cube->sharedMaterial().get())
        shared->setColor(Colorx::Slerp(from, _expandFadeColor, f));
    const float lo = 1 + _randomSizeOffset, hi = _maxSize + _randomSizeOffset;
    // With `_maxSize` 2, half way gives a scale of 1.5 plus the offset.
    cube->transform().setLocalScale(engine::Vector3(lo + (hi - lo) * std::clamp(f, 0.0f, 1.0f)));
}

void ColorStrobe::Apply() {
    if (engine::Renderer* r = _renderer.get()) r->setPropertyBlock(_propBlock);
}
