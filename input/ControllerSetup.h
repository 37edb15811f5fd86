// Gives each hand's controller what depends on the headset model: its anchor points, the
// controller model and trigger animation, the pincer arrow with the controller grabber,
// the editor's cursor cube, the hand's menu anchor and its menu-button handler. Once set
// up, the pincer arrows show only while tracked hands are not in use.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/SetupableBehaviour.h"
#include "engine/core/Ref.h"
#include "input/AnchorSpawner.h"
#include "input/Controller.h"

class State;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Tessorin {
class IHandMenu;
}

// A controller model and the animator state that flashes its trigger.
struct ControllerAssets {
    std::string model;  // stored template name
    std::string triggerAnim;
};

class ControllerSetup : public SetupableBehaviour {
public:
    // Scene settings.
    engine::Ref<Tessorin::Controller> _leftController, _rightController;
    std::string _pincer, _solidArrow, _handPoint, _spawnPlaceHolder;  // stored template names
    engine::Ref<Tessorin::AnchorSpawner> _anchorSpawner;
    ControllerAssets _cambriaAssets, _oculusAssets, _questAssets, _picoAssets, _pico4Assets, _viveAssets, _indexAssets,
        _wmrAssets, _mockAssets;
    // Adds the menu's hand-menu handler to an object; the scene installs it (menus own it).
    std::function<Tessorin::IHandMenu*(engine::SceneObject&)> addHandMenu;

    using SetupableBehaviour::Setup;
    void Setup(State* state);
    const ControllerAssets& GetControllerAssets() const;
    void SetupController(Tessorin::Controller& controller);
    void SpawnPincerArrow(Tessorin::Controller& controller);
    // A copy of the template under the parent with a reset local pose and scale; null
    // (logged by the world) when no such template is stored.
    engine::SceneObject* SpawnAndCenter(const std::string& templateName, engine::Transform* parent);

    const std::vector<engine::Ref<engine::SceneObject>>& ControllerPoints() const { return _controllerPoints; }

protected:
    void onFrame() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _controllerPoints;
    std::vector<engine::Ref<engine::SceneObject>> _handPoints;
    State* _state = nullptr;
};
