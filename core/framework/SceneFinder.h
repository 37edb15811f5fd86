// The registry of well-known scene objects (player, grid, puzzle centre, menus...), filled
// by the scene. The first one created is the registry for the run; later ones leave it
// alone. Holds weak handles only: a destroyed target reads as null.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class Player;
class Grid;
class SpectatorCamService;
class PieceCollection;
class VrToggleGroup;

class SceneFinder : public engine::Behaviour {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    // The registry; null before any SceneFinder was created.
    static SceneFinder* I() { return engine::WorldInstance<SceneFinder>::get(); }

    Ref<engine::SceneObject> oculusHead() const { return _oculusHead; }
    Ref<engine::SceneObject> steamVrHead() const { return _steamVrHead; }
    Ref<engine::SceneObject> picoHead() const { return _picoHead; }
    Ref<engine::SceneObject> openXrHead() const { return _openXrHead; }
    Ref<engine::SceneObject> ovrManager() const { return _ovrManager; }
    Ref<Player> player() const { return _player; }
    Ref<engine::SceneObject> puzzleArea() const { return _puzzleArea; }
    Ref<engine::SceneObject> puzzleCenter() const { return _puzzleCenter; }
    Ref<engine::SceneObject> floor() const { return _floor; }
    Ref<engine::SceneObject> vrui() const { return _vrui; }
    Ref<engine::SceneObject> centerMenu() const { return _centerMenu; }
    Ref<Grid> grid() const { return _grid; }
    Ref<SpectatorCamService> spectatorCam() const { return _spectatorCam; }
    Ref<PieceCollection> pieceCollection() const { return _pieceCollection; }
    Ref<engine::Transform> gridPieces() const { return _gridPieces; }
    Ref<engine::SceneObject> OVRHandPrefabLeft() const { return _OVRHandPrefabLeft; }
    Ref<engine::SceneObject> OVRHandPrefabRight() const { return _OVRHandPrefabRight; }
    Ref<engine::Transform> hiddenParent() const { return _hiddenParent; }
    Ref<VrToggleGroup> mainToggleGroup() const { return _mainToggleGroup; }
    Ref<engine::Transform> leftHandInteractionPoint() const { return _leftHandInteractionPoint; }
    Ref<engine::Transform> rightHandInteractionPoint() const { return _rightHandInteractionPoint; }
    Ref<engine::Transform> gridCenter() const { return _gridCenter; }

    // Scene wiring: set before the object is activated.
    Ref<engine::SceneObject> _oculusHead, _steamVrHead, _picoHead, _openXrHead, _ovrManager;
    Ref<Player> _player;
    Ref<engine::SceneObject> _puzzleArea, _puzzleCenter, _floor, _vrui, _centerMenu;
    Ref<Grid> _grid;
    Ref<SpectatorCamService> _spectatorCam;
    Ref<PieceCollection> _pieceCollection;
    Ref<engine::Transform> _gridPieces;
    Ref<engine::SceneObject> _OVRHandPrefabLeft, _OVRHandPrefabRight;
    Ref<engine::Transform> _hiddenParent;
    Ref<VrToggleGroup> _mainToggleGroup;
    Ref<engine::Transform> _leftHandInteractionPoint, _rightHandInteractionPoint, _gridCenter;

protected:
    void onCreated() override { engine::WorldInstance<SceneFinder>::claim(*this); }
};
