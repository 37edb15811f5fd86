// Pulses one segment's colour for placement alerts (strobing, one pulse every
// Globals::StrobeSpeed seconds), fades it once from bright to its own colour (flash), and
// optionally grows a fading cube round the segment with each pulse. Runs on unscaled time,
// so it goes on while the game is paused. Writes "_Color" through a property block, so
// segments share one material; a steady frame allocates nothing.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
}

class ColorStrobe : public StateBehaviour {
public:
    static constexpr float strobeLightness = 0.3f;

    // Scene values.
    bool _expandFlash = false;
    engine::Ref<engine::Renderer> _expandingCube;
    float _maxSize = 1.8f;

    void Setup(engine::Renderer* renderer, const engine::Vector3Int& coords);
    void SetStrobing(bool value, bool expandFlash);
    void Flash(float duration);
    void UpdateColor(const engine::Color& color);

    bool strobing() const { return _strobing; }
    bool flashing() const { return _flashing; }
    bool expandFlash() const { return _expandFlash; }
    const engine::Color& originalColor() const { return _originalColor; }
    const engine::Color& strobeColor() const { return _strobeColor; }

protected:
    void onFrame() override;

private:
    void ColorStep(float f);
    void Apply();

    engine::Color _expandColor{1, 1, 1, 0.7f};
    engine::Color _expandColorDark{1, 1, 1, 0.2f};
    engine::Color _expandFadeColor{1, 1, 1, 0};
    float _randomSizeOffset = 0;
    bool _strobing = false;
    bool _flashing = false;
    float _flashStart = 0;
    float _flashDuration = 0;
    engine::Ref<engine::Renderer> _renderer;
    engine::Vector3Int _coords{0};
    engine::Color _originalColor{1, 1, 1, 1};
    engine::Color _strobeColor{1, 1, 1, 1};
    engine::MaterialPropertyBlock _propBlock;
};
