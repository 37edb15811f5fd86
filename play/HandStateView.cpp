#include "play/HandStateView.h"

#include <algorithm>

#include "core/base/Globals.h"
#include "core/headset/VrUtils.h"
#include "core/models/ColorTheme.h"
#include "core/models/ColorThemeModel.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "input/ButtonPusher.h"
#include "input/Controller.h"
#include "input/FingerTips.h"
#include "input/HandTracking.h"
#include "play/FingerGrabber.h"
#include "play/HandPullForce.h"
#include "play/PieceView.h"

namespace {
enum HandStyle { None = 0, Outline = 1, Overlay = 2 };

float Lerp(float from, float to, float t) { return from + (to - from) * t; }
engine::Color Lerp(const engine::Color& from, const engine::Color& to, float t) { return from + (to - from) * t; }
}  // namespace

void HandStateView::Setup(Tessorin::ButtonPusher* buttonPusher, ColorThemeModel* theme, State* state) {
    _buttonPusher = buttonPusher;
    _theme = theme;
    _state = state;
    _gameState = state ? &state->gameState : nullptr;
    _transparent = engine::Color{0, 0, 0, 0};
    SetupableBehaviour::Setup();
}

bool HandStateView::BadTracking(bool grabbing) const {
    const HandTracking* ht = HandTracking::I();
    const bool smoothing = _state && _state->settings.handSmoothing.Get();
    const float floor = grabbing ? (smoothing ? Globals::MinHtConfidenceHeldLerping : Globals::MinHtConfidenceHeld)
                                 : (smoothing ? Globals::MinHtConfidenceLerping : Globals::MinHtConfidence);
    return !ht || ht->GetTrackingConfidence(_hand) <= floor;
}

void HandStateView::onFrame() {
    const HandTracking* ht = HandTracking::I();
    if (!IsSetup() || !ht || !ht->IsActive() || !_state || !_theme) return;
    const ColorTheme* theme = _theme->ActiveTheme.get();
    engine::Renderer* renderer = _renderer.get();
    if (!theme || !renderer) return;
    _mat = renderer->material();
    if (!_mat) return;
    ComputeTargets(*theme);
    Glide(std::clamp(world().clock().deltaTime() * theme->lerpDamp, 0.0f, 1.0f));
}

void HandStateView::ComputeTargets(const ColorTheme& theme) {
    const SettingsModel& settings = _state->settings;
    const Tessorin::Controller* controller = _controller.get();
    const Tessorin::FingerGrabber* grabber = _fingerGrabber.get();
    const Tessorin::HandPullForce* pull = _handPullForce.get();
    const Tessorin::ButtonPusher* pusher = _buttonPusher.get();

    const bool grabbing = controller && controller->IsGrabbing();
    const bool bad = BadTracking(grabbing);
    const bool hide = settings.hideHandsWhenTrackingLost.Get();
    const bool overUi = pusher && pusher->IsHovering();
    const PieceView* piece = grabber ? grabber->closestPiece.get() : nullptr;
    const bool canPull = pull && pull->CanPullPiece();
    const PieceView* candidate = canPull ? pull->pullCandidate.get() : nullptr;
    const bool gesture = HandTracking::I()->SystemGestureInProgress(_hand);
    const bool passthrough = settings.passthrough.Get();
    const int style = settings.handStyle.Get();
    const bool disclaimerShown = _gameState && _gameState->shownHandTrackingDisclaimer();

    if (FingerTips* tips = _fingerTips.get(); tips && !hide)
        if (engine::SceneObject* indicator = tips->badTrackingIndicator()) indicator->setActive(bad);

    _targetHandColor = bad && !hide ? theme.lowConfidenceColor : theme.defaultColor;
    if (bad && hide) _targetHandAlpha = 0.0f;
    else if (bad) _targetHandAlpha = theme.lowConfidenceAlpha;
    else if (passthrough && style != Overlay) _targetHandAlpha = 0.0f;
    else if ((overUi && !grabbing) || (controller && controller->IsGrabbingPuzzle())) _targetHandAlpha = theme.overUiAlpha;
    else _targetHandAlpha = theme.defaultAlpha;
    _targetFresnelPower = theme.fresnelPower;

    // The thumb shows the piece the fingers are near.
    const bool noPieceOrUi = !piece || overUi;
    _targetFingerColorSupport = noPieceOrUi ? theme.defaultColor : piece->color();
    _targetColorBlendSupport = bad ? theme.defaultBlend
                               : grabbing ? theme.grabbingBlend
                               : noPieceOrUi ? theme.defaultBlend
                                             : theme.hoveringBlend;
    _targetFingerAlphaBlendSupport = bad ? theme.defaultAlphaBlend
                                     : grabbing ? theme.grabbingAlphaBlend
                                     : noPieceOrUi ? theme.defaultAlphaBlend
                                                   : theme.hoveringAlphaBlend;

    // The index finger shows the piece too, and marks the finger that presses buttons.
    if (bad) _targetFingerColorIndex = theme.defaultColor;
    else if (!grabbing && (overUi || !disclaimerShown)) _targetFingerColorIndex = theme.indexOverUiColor;
    else _targetFingerColorIndex = noPieceOrUi ? theme.defaultColor : piece->color();
    _targetColorBlendIndex = bad ? theme.defaultBlend
                             : grabbing ? theme.grabbingBlend
                             : (piece || overUi) ? theme.hoveringBlend
                                                 : theme.defaultBlend;
    _targetFingerAlphaBlendIndex = bad ? theme.defaultAlphaBlend
                                   : grabbing ? theme.grabbingAlphaBlend
                                   : overUi ? theme.overUiAlphaBlend
                                   : piece ? theme.hoveringAlphaBlend
                                           : theme.defaultAlphaBlend;

    // The middle finger shows the piece an open palm would pull.
    const bool noPull = bad || !candidate || overUi;
    _targetFingerColorPull = noPull ? theme.defaultColor : candidate->color();
    _targetColorBlendPull = noPull ? theme.defaultBlend : theme.hoveringBlend;
    _targetFingerAlphaBlendPull = noPull ? theme.defaultAlphaBlend : theme.grabbingAlphaBlend;

    if (bad && hide) _targetLineColor = _transparent;
    else if (gesture && !grabbing) _targetLineColor = theme.systemGestureColor;
    else _targetLineColor = theme.defaultLineColor;
    if (passthrough && style == None) _targetLineWidth = 0.0f;
    else if (!grabbing || overUi) _targetLineWidth = style == Overlay ? theme.defaultWidthOverlay : theme.defaultWidth;
    else _targetLineWidth = style == Overlay ? theme.grabbingWidthOverlay : theme.grabbingWidth;

    if (style == Overlay || !passthrough) _targetInflation = 0.0f;
    else {
        const HMD hmd = VrUtils::GetHmd();
        _targetInflation = hmd == HMD::quest3 || hmd == HMD::cambria ? PassthroughInflationWide : PassthroughInflation;
    }
}

void HandStateView::Glide(float t) {
    engine::Material& m = *_mat;
    auto color = [&](const char* name, const engine::Color& target, float by) { m.setColor(name, Lerp(m.getColor(name), target, by)); };
    auto value = [&](const char* name, float target) { m.setFloat(name, Lerp(m.getFloat(name), target, t)); };
    color("_HandColor", _targetHandColor, t);
    value("_Alpha", _targetHandAlpha);
    value("_FresnelPower", _targetFresnelPower);
    color("_ThumbColor", _targetFingerColorSupport, t);
    value("_ThumbColorBlend", _targetColorBlendSupport);
    value("_ThumbAlphaBlend", _targetFingerAlphaBlendSupport);
    color("_IndexColor", _targetFingerColorIndex, t);
    value("_IndexColorBlend", _targetColorBlendIndex);
    value("_IndexAlphaBlend", _targetFingerAlphaBlendIndex);
    color("_MiddleColor", _targetFingerColorPull, t);
    value("_MiddleColorBlend", _targetColorBlendPull);
    value("_MiddleAlphaBlend", _targetFingerAlphaBlendPull);
    color("_OutlineColor", _targetLineColor, std::min(t * 2.0f, 1.0f));
    value("_OutlineWidth", _targetLineWidth);
    m.setFloat("_Inflation", _targetInflation);
}
