// Colours a tracked hand by what it is doing: the hand, the thumb, the index and the
// middle finger each glide toward a colour, a colour blend and an alpha blend from the
// active colour theme, chosen by tracking quality, grabbing, hovering a button, the piece
// the fingers are near and the pull gesture; the outline follows the system gesture, the
// hand style and passthrough. Idle while hand tracking is off: the material keeps its
// last values.
#pragma once

#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "input/IHandStateView.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class ColorTheme;
class FingerTips;
class GameState;

namespace Tessorin {
class Controller;
class FingerGrabber;
class HandPullForce;
}  // namespace Tessorin

class HandStateView : public Tessorin::IHandStateView {
public:
    static constexpr float PassthroughInflation = 0.0005f;
    static constexpr float PassthroughInflationWide = 0.0012f;  // headsets that draw the hand larger

    // Scene settings.
    Hand _hand = Hand::left;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<Tessorin::FingerGrabber> _fingerGrabber;
    engine::Ref<Tessorin::Controller> _controller;
    engine::Ref<FingerTips> _fingerTips;  // may be unset
    engine::Ref<Tessorin::HandPullForce> _handPullForce;

    using Tessorin::IHandStateView::Setup;
    void Setup(Tessorin::ButtonPusher* buttonPusher, ColorThemeModel* theme, State* state) override;
    // Confidence at or below the floor for the hand's grab and the smoothing setting.
    bool BadTracking(bool grabbing) const;

protected:
    void onFrame() override;

private:
    void ComputeTargets(const ColorTheme& theme);
    void Glide(float t);

    engine::Material* _mat = nullptr;
    engine::Ref<Tessorin::ButtonPusher> _buttonPusher;
    engine::Color _targetHandColor{};
    float _targetHandAlpha = 0.0f;
    float _targetFresnelPower = 0.0f;
    float _targetColorBlendSupport = 0.0f, _targetFingerAlphaBlendSupport = 0.0f;
    engine::Color _targetFingerColorSupport{};
    float _targetColorBlendIndex = 0.0f, _targetFingerAlphaBlendIndex = 0.0f;
    engine::Color _targetFingerColorIndex{};
    float _targetColorBlendPull = 0.0f, _targetFingerAlphaBlendPull = 0.0f;
    engine::Color _targetFingerColorPull{};
    engine::Color _targetLineColor{};
    float _targetLineWidth = 0.0f;
    float _targetInflation = 0.0f;
    ColorThemeModel* _theme = nullptr;
    GameState* _gameState = nullptr;
    State* _state = nullptr;
    engine::Color _transparent{0, 0, 0, 0};
};
