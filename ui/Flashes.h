// Short attention effects other components trigger by call: a colour flash of a button
// model (from a brighter colour back to its own), a colour swap while a button is held
// and its way back, and an alpha strobe with one-off and repeated fades.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
}

class ColorFlash : public engine::Behaviour {
public:
    float strobeLightness = 0.4f;
    float defaultFlashDuration = 1.4f;

    void Flash() { Flash(defaultFlashDuration); }
    void Flash(float duration);
    engine::Color flashColor() const { return _flashColor; }
    engine::Color originalColor() const { return _originalColor; }

protected:
    void onStarted() override;

private:
    engine::Routine Run(float duration);
    engine::Ref<engine::Renderer> _renderer;
    engine::Color _originalColor{}, _flashColor{};
};

class ColorSwap : public engine::Behaviour {
public:
    engine::Color swapColor{0, 0, 0, 0.5f};
    float swapSpeed = 0.2f;
    engine::MaterialPtr originalMaterial, fadeMaterial;

    void Swap();
    void Revert();

protected:
    void onStarted() override;

private:
    engine::Routine ChangeColor(engine::Color to, bool restoreMaterial);
    engine::Ref<engine::Renderer> _renderer;
    engine::Color _originalColor{};
};

class AlphaStrobe : public engine::Behaviour {
public:
    void Setup(engine::Renderer* renderer);
    void SetStrobing(bool on);
    void Flash() { Flash(2.f); }
    void Flash(float duration);
    void StartPingRepeated(float interval);
    void StopPingRepeating() { cancelInvokes(); }
    bool strobing() const { return _strobing; }

protected:
    void onFrame() override;
    void onDisabled() override { cancelInvokes(); }

private:
    engine::Color Current() const;
    void SetCurrent(const engine::Color& c);
    bool _strobing = false, _flashing = false;
    engine::Ref<engine::Renderer> _renderer;
    engine::Color _originalColor{}, _strobeColor{};
    float _flashStart = 0.f, _flashDuration = 0.f;
};
