// A cube button that grows as a hand comes near: with controllers by the nearer
// controller's distance (full size within `minDist`, none beyond `maxDist`), with tracked
// hands while its listener is hovered. Controllers busy grabbing or creating do not count.
// Optionally the edges take a colour between the theme's edge and title colours.
#pragma once

#include <vector>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class IAutoCube;
namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
namespace Tessorin {
class Controller;
class InteractionListener;
}  // namespace Tessorin

enum class SizeState { disabled = 0, small = 1, big = 2, dynamic = 3 };

class ProximityCubeSizer : public StateBehaviour {
public:
    float offSize = 0.001f, minSize = 0.005f, maxSize = 0.022f, minDist = 0.04f, maxDist = 0.05f, lerpSmooth = 15.f;
    engine::Ref<Tessorin::InteractionListener> _interactionListener;
    engine::Ref<engine::SceneObject> _icon;
    bool _hideIconWhenSmall = true, _proximityScale = false, _proximityColor = false;
    engine::Ref<Tessorin::Controller> _left, _right;  // the player's hands' when unset
    float _targetFactor = 0.f;
    SizeState _sizeState = SizeState::dynamic;

    void SetSizeState(SizeState state);
    // The factor from the controllers' distances alone.
    float DistanceFactor() const;

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    static bool ShouldIgnoreController(const Tessorin::Controller* controller);
    void ShowIcon(bool shown);
    void Colour(float factor);

    IAutoCube* _autoCube = nullptr;
    std::vector<engine::Renderer*> _borders;
};
