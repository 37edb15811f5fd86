/*
 * Turns a control's state changes into movement of its depth and its edge thickness. The height
 * effects stop the routine in progress and start a coroutine that writes an eased value once a
 * frame; with tracked hands GrowEffect may run the open-ended Push instead. The thickness
 * animation does the opposite and lets a running one finish. ThicknessGrowMultiplierEffect has no
 * routine: it polls GrowEffect's depth and touch flag and derives the edge thickness from them.
 */
#include "ui/effects/HeightEffects.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "input/HandTracking.h"
#include "ui/shapes/AutoCubeUi.h"
#include "ui/shapes/Borders.h"

namespace {
constexpr float kEaseTime = 0.3f;
}

engine::Routine EaseHeight(engine::World& world, float from, float to, std::function<void(float)> apply) {
    const float t0 = world.clock().time();
    for (float elapsed = 0.f; elapsed <= kEaseTime; elapsed = world.clock().time() - t0) {
        const float f = engine::clamp01(elapsed / kEaseTime);
        // Slow at both ends: going from 0 to 20, at 0.075 s f is 0.25 and s 0.15625, which gives
        // 3.125; at 0.15 s the value is exactly half way, 10.
        const float s = 3 * f * f - 2 * f * f * f;
        apply(to * s + from * (1 - s));
        co_await engine::next_frame();
    }
    // The loop's last frame usually falls short of the full time, so the end value is set exactly
    // here.
    apply(to);
}

void CubeHeightEffect::OnStateChange(InteractableState state) {
    stopAllRoutines();
    const float* h = ValueOf(state);
    if (!h || !_target || !_target->object().activeInHierarchy() || !CanRun()) return;
    AutoCubeUi* cube = _target.get();
    // Starting from the present height lets an ease that was cut short go on without a jump.
    startRoutine(EaseHeight(world(), cube->height, *h, [cube](float v) { cube->height = v; }));
}

void CubeHeightEffect::onDisabled() {
    stopAllRoutines();
    if (_target) _target->height = normal;
}

void GrowEffect::Prepare() {
    if (!_autoCubeUi) _autoCubeUi = getComponent<AutoCubeUi>();
}

float GrowEffect::ButtonHeight() const {
    if (_customHeight) return _buttonMaxHeight;
    return _autoCubeUi ? _autoCubeUi->GetHeight() : 0.f;
}

float GrowEffect::CurrentHeight01() const { return _target ? _target->localScale().z : 0.f; }

void GrowEffect::SetDepth(float z) {
    if (!_target) return;
    const engine::Vector3 s = _target->localScale();
    _target->setLocalScale({s.x, s.y, z});
}

void GrowEffect::OnStateChange(InteractableState state) {
    stopAllRoutines();
    if (!_target || !_target->object().activeInHierarchy() || !CanRun()) return;
    const HandTracking* tracking = HandTracking::I();
    const Tessorin::InteractionListener* listener = interactable ? interactable->cursorInteractions.get() : nullptr;
    const Tessorin::InteractionData* data = listener ? listener->GetLastInteractionData() : nullptr;
    if (_pushable && tracking && tracking->IsActive() && data && IsHoverState(state)) {
        _interactingTransform = data->interactingTransform;
        startRoutine(Push());
        return;
    }
    _touched = false;
    const float* depth = ValueOf(state);
    if (!depth) return;
    startRoutine(EaseHeight(world(), CurrentHeight01(), *depth, [this](float z) { SetDepth(z); }));
}

// Has no end of its own: it runs until the next state change or disabling stops it. Frames without
// a finger transform or face are skipped, not treated as the end.
engine::Routine GrowEffect::Push() {
    // Brings the button's local height into world units, to compare with the distance between the
    // two positions below.
    const float k = transform().lossyScale().x;
    for (;;) {
        if (_interactingTransform && _target) {
            engine::Vector3 f = transform().forward();
            f = glm::length(f) > 1e-5f ? glm::normalize(f) : engine::Vector3(0.f);
            const engine::Vector3 p = transform().position(), q = _interactingTransform->position();
            const float H = ButtonHeight() * k;
            // Measured along the forward axis, so sliding the finger sideways over the button
            // leaves the depth unchanged.
            const float depth = std::abs(glm::dot(f, q) - glm::dot(f, p)) - 0.005f;
            _touched = H >= depth;
            // The share of the gap closed this frame: at 0.01 s it is 0.2 when touched, else 0.07.
            // The clamp keeps a long frame from overshooting.
            const float a = engine::clamp01((_touched ? 20.f : 7.f) * world().clock().deltaTime());
            // With H 0.02 and depth 0.01 the face heads for 0.5. A finger farther away than H
            // gives 1, and a negative depth gives 0.
            const float wanted = H > 0.f ? engine::clamp01(std::min(H, depth) / H) : 0.f;
            const float z = CurrentHeight01();
            SetDepth(z + (wanted - z) * a);
        }
        co_await engine::next_frame();
    }
}

void GrowEffect::onDisabled() {
    stopAllRoutines();
    SetDepth(normal);
}

void ThicknessAnimationEffect::Prepare() {
    // This value is what the curves multiply and what the effect returns to. With both shapes set,
    // the frame's thickness replaces the box's and later goes to both.
    if (_autoCubeUi) _defaultThickness = _autoCubeUi->_s;
    if (_autoBroder) _defaultThickness = _autoBroder->s;
}

void ThicknessAnimationEffect::SetThickness(float s) {
    if (_autoCubeUi) _autoCubeUi->_s = s;
    if (_autoBroder) _autoBroder->s = s;
}

void ThicknessAnimationEffect::OnStateChange(InteractableState state) {
    if (handTrackingOnly && !(HandTracking::I() && HandTracking::I()->IsActive())) return;
    const bool animate = state == InteractableState::normal        ? animateNormal
                         : state == InteractableState::normalHover ? animateHover
                         : state == InteractableState::clicked     ? animateClicked
                                                                   : animateClickedHover;
    const EffectCurve& curve = state == InteractableState::normal        ? normal
                               : state == InteractableState::normalHover ? hover
                               : state == InteractableState::clicked     ? clicked
                                                                         : clickedHover;
    // A state change during a running animation is dropped, not queued. An empty curve is turned
    // away because calling an empty std::function throws.
    if (!animate || !curve || _animInProgress || !CanRun()) return;
    startRoutine(Animate(curve));
}

// Takes the curve by value, so the coroutine owns its copy for as long as it is suspended between
// frames.
engine::Routine ThicknessAnimationEffect::Animate(EffectCurve curve) {
    _animInProgress = true;
    const float t0 = world().clock().unscaledTime();
    for (float elapsed = 0.f; elapsed <= animationDuration; elapsed = world().clock().unscaledTime() - t0) {
        // The curve gives a factor: 0.5 on a default of 400 sets 200. A duration of 0 still makes
        // one pass and samples the curve at 1, which avoids 0 / 0.
        SetThickness(curve(animationDuration > 0.f ? elapsed / animationDuration : 1.f) * _defaultThickness);
        co_await engine::next_frame();
    }
    SetThickness(_defaultThickness);
    _animInProgress = false;
}

void ThicknessAnimationEffect::onDisabled() {
    stopAllRoutines();
    SetThickness(_defaultThickness);
    _animInProgress = false;  // else a stopped animation would block every later one
}

void ThicknessGrowMultiplierEffect::onStarted() {
    if (!_interactable) _interactable = getComponent<Tessorin::Interactable>();
}

void ThicknessGrowMultiplierEffect::onFrame() {
    const HandTracking* tracking = HandTracking::I();
    if (!tracking || !tracking->IsActive() || !_autoCubeUi || !_interactable) return;
    const InteractableState state = _interactable->interactableState();
    // In clickedHover the finger must also have reached the face; normalHover is enough by itself.
    const bool pushing = (_growEffect && _growEffect->Touched() && state == InteractableState::clickedHover) ||
                         state == InteractableState::normalHover;
    // The curve's input is how far the face is pushed in: a depth of 0.25 samples it at 0.75, and
    // a result of 0.5 turns 400 into 200.
    _autoCubeUi->_s = pushing && _multiplier && _growEffect ? _defaultWidth * _multiplier(1 - _growEffect->CurrentHeight01())
                                                           : _defaultWidth;
}
