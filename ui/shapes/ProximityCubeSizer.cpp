/*
 * Drives a box's size, edge colour and icon from one factor between 0 (small) and 1 (big).
 * ForceSetup collects the controllers, the box and its border renderers. After that onFrame picks
 * the factor, from hover with tracked hands or from controller distance otherwise, and moves the
 * box towards the matching size.
 */
#include "ui/shapes/ProximityCubeSizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/framework/SceneFinder.h"
#include "core/models/ColorTheme.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/render/Renderer.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/Hands.h"
#include "input/Player.h"
#include "interaction/IAutoCube.h"
#include "interaction/InteractionListener.h"

void ProximityCubeSizer::SetSizeState(SizeState state) {
    // The other two states keep the last factor; in dynamic the next frame update computes a new
    // one.
    _sizeState = state;
    if (state == SizeState::small) _targetFactor = 0.f;
    if (state == SizeState::big) _targetFactor = 1.f;
}

void ProximityCubeSizer::ForceSetup() {
    if (SceneFinder* finder = SceneFinder::I(); finder && finder->player() && finder->player()->hands) {
        Hands& hands = *finder->player()->hands;
        // Controllers that are already assigned are kept.
        if (!_left) _left = hands.left.controller;
        if (!_right) _right = hands.right.controller;
    }
    _autoCube = getComponent<IAutoCube>();
    if (_autoCube) _borders = _autoCube->GetBorders();
    // Set-up returns to dynamic, so a fixed size state has to be chosen after it.
    _sizeState = SizeState::dynamic;
    const float size = _sizeState == SizeState::disabled ? offSize : minSize + (maxSize - minSize) * engine::clamp01(_targetFactor);
    // Sets the size in one step; the smoothing applies to later frames.
    if (_autoCube) _autoCube->SetSize(engine::Vector3(size));
    ShowIcon(_targetFactor != 0.f);
    if (_proximityColor)
        for (engine::Renderer* r : _borders)
            if (r && r->sharedMaterial())
                r->sharedMaterial()->setColor(_targetFactor == 0.f ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

bool ProximityCubeSizer::ShouldIgnoreController(const Tessorin::Controller* c) {
    return !c || c->IsCreating() || c->IsGrabbingPiece() || c->IsGrabbingPuzzle();
}

float ProximityCubeSizer::DistanceFactor() const {
    const auto distance = [&](const engine::Ref<Tessorin::Controller>& c) {
        // Infinity takes an ignored controller out of the minimum below. With both ignored the
        // factor clamps to 0.
        if (ShouldIgnoreController(c.get()) || !c->interactionPointHt) return std::numeric_limits<float>::infinity();
        return glm::length(c->interactionPointHt->position() - transform().position());
    };
    const float d = std::min(distance(_left), distance(_right));
    // Needs maxDist above minDist. With 0.5 and 0.1, a distance of 0.2 gives 0.75; at 0.1 or
    // nearer it is 1.
    return engine::clamp01((maxDist - d) / (maxDist - minDist));
}

void ProximityCubeSizer::onFrame() {
    if (!IsSetup()) return;
    if (_sizeState == SizeState::dynamic) {
        const HandTracking* tracking = HandTracking::I();
        if (tracking && tracking->IsActive()) _targetFactor = _interactionListener && _interactionListener->IsHovered() ? 1.f : 0.f;
        else _targetFactor = DistanceFactor();
    }
    const float factor = _targetFactor;
    const float wanted = _sizeState == SizeState::disabled ? offSize
                         : _proximityScale                 ? minSize + (maxSize - minSize) * engine::clamp01(factor)
                                                           : maxSize;
    if (_autoCube) {
        // Clamped so that a long frame lands on the wanted size instead of passing it. A share of
        // 0.1 takes a size of 10 with 20 wanted to 11.
        const float a = engine::clamp01(world().clock().deltaTime() * lerpSmooth);
        const engine::Vector3 size = _autoCube->GetSize();
        _autoCube->SetSize(size + (engine::Vector3(wanted) - size) * a);
    }
    // The icon hides only when the factor is near 0, scaling by proximity is on and hiding is
    // asked for.
    ShowIcon(factor > 0.01f || !_proximityScale || !_hideIconWhenSmall);
    if (_proximityColor) Colour(factor);
}

void ProximityCubeSizer::ShowIcon(bool shown) {
    // Comparing first avoids a setActive call on frames where nothing changes.
    if (_icon && _icon->activeSelf() != shown) _icon->setActive(shown);
}

void ProximityCubeSizer::Colour(float factor) {
    const State* s = State::instance();
    const ColorTheme* theme = s ? s->colorThemeModel.ActiveTheme.get() : nullptr;
    if (!theme) return;
    // Factor 0 gives the puzzle edge colour and 1 the title colour, read from the active theme on
    // each call, so a theme change shows on the next one.
    const engine::Color c = engine::lerp(theme->puzzleBaseEdge, theme->uiTitle, factor);
    for (engine::Renderer* r : _borders)
        if (r && r->sharedMaterial()) r->sharedMaterial()->setColor(c);
}
