// Global shader values that let the shaders react to the hands: where each hand's grab
// point and thumb are, whether a hand is free to grab a piece (0 while it holds one, is
// close to one or creates in the editor) and whether it holds the puzzle, and the two
// switches of the puzzle's grab-volume materials (shown once the intro is done, moving
// the puzzle is allowed and the grid has cells; the extra fingers with tracked hands).
// ProximityShaderDebug sends fixed values from scene settings instead.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class Grid;
class Player;
namespace engine {
class Transform;
}

class ProximityShaderHelper : public StateBehaviour {
public:
    // Scene settings.
    engine::Ref<engine::Transform> _leftIndex, _leftThumb, _rightIndex, _rightThumb;  // tracked fingertips
    engine::Ref<Grid> _grid;
    engine::MaterialPtr _grabVolumeFaceMat, _grabVolumeEdgeMat;

protected:
    void onStarted() override;
    void onFrame() override;

private:
    float FreeValue(Hand hand);

    engine::Ref<Player> _player;
    engine::Ref<engine::Transform> _grabPointL, _grabPointR;
    float _leftActive = 1, _rightActive = 1, _transformEnabled = 0;
};

class ProximityShaderDebug : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<engine::Transform> _left, _right;
    bool _grabbingPieceL = false, _grabbingPuzzleL = false, _grabbingPieceR = false, _grabbingPuzzleR = false;
    bool _transformEnabled = false;

protected:
    void onFrame() override;
};
