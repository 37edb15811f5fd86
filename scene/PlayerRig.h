// The player's part of the game scene: the camera rig (head, camera, hand anchors) the
// headset poses, hand tracking with both skeletons, each hand with its controller,
// fingertips, motion tracker and posed hand model, the input sources and facade, the controller set-up
// with its anchor, model and pincer templates, and the desktop mock hand (the mock build's
// rig carries the right hand on it).
#pragma once

namespace engine {
class World;
class Transform;
class Renderer;
}  // namespace engine
class Player;
class ControllerSetup;
class HandTracking;
class MockHandSetup;
namespace Tessorin {
class Controller;
class InputManager;
}  // namespace Tessorin

struct PlayerRig {
    Player* player = nullptr;
    HandTracking* handTracking = nullptr;
    Tessorin::InputManager* inputManager = nullptr;
    ControllerSetup* controllerSetup = nullptr;
    MockHandSetup* mockHandSetup = nullptr;
    Tessorin::Controller* left = nullptr;
    Tessorin::Controller* right = nullptr;
    engine::Transform* leftInteractionPoint = nullptr;
    engine::Transform* rightInteractionPoint = nullptr;
    engine::Renderer* leftHandRenderer = nullptr;  // the visible hands' meshes
    engine::Renderer* rightHandRenderer = nullptr;

    // Builds it all (storing its templates) with the rig's root named "Player".
    static PlayerRig Build(engine::World& world);
};
