// What shows a puzzle detection volume: the sphere view scales its object (a unit sphere
// drawn by it) to the grab sphere about the grid centre each frame; the box view only
// names the box detection and its outline, which lays itself out.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AutoCube;
class PuzzleDetectionBoundingBox;
class PuzzleDetectionBoundingSphere;
namespace engine {
class Transform;
}

class PuzzleDetectionBoundingSphereView : public engine::Behaviour {
public:
    engine::Ref<PuzzleDetectionBoundingSphere> _bounds;
    engine::Ref<engine::Transform> _gridCenter;

protected:
    void onFrame() override;
};

class PuzzleDetectionBoundingBoxView : public engine::Behaviour {
public:
    engine::Ref<PuzzleDetectionBoundingBox> detection;
    engine::Ref<AutoCube> _bounds;
};
