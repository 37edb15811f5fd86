// Tells the rest of the game whether the two tracked hands overlap on screen: each frame
// with tracked hands it projects the bounds of both hand renderers through the rig's
// camera and publishes whether the two screen rectangles intersect (rectangles that only
// touch do not) as GameState::handsOverlapping. With controllers, or without a camera,
// the flag keeps its last value.
#pragma once

#include "core/framework/SetupableBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
class GameState;

class HandOverlapService : public SetupableBehaviour {
public:
    // Scene settings.
    engine::Ref<engine::Renderer> _leftHand, _rightHand;
    engine::Ref<engine::SceneObject> _leftDebug, _rightDebug;  // kept for the scene; not drawn

    using SetupableBehaviour::Setup;
    void Setup(GameState* gameState) {
        _gamestate = gameState;
        SetupableBehaviour::Setup();
    }

    engine::Rect leftRect() const { return _leftRect; }
    engine::Rect rightRect() const { return _rightRect; }

protected:
    void onFrame() override;

private:
    GameState* _gamestate = nullptr;
    engine::Rect _leftRect, _rightRect;
};
