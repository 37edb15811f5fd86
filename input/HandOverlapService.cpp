/*
 * Compares the two hand renderers as screen rectangles once per frame and writes the result to the
 * game state.
 */
#include "input/HandOverlapService.h"

#include "core/base/BoundsExtensions.h"
#include "core/framework/SceneFinder.h"
#include "core/state/GameState.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "input/HandTracking.h"
#include "input/Player.h"

namespace {
// The same rectangle with a non-negative width and height.
engine::Rect Normalised(const engine::Rect& r) { return engine::Rect::minMaxRect(r.xMin(), r.yMin(), r.xMax(), r.yMax()); }
}  // namespace

void HandOverlapService::onFrame() {
    // Setup has to supply the game state before a frame does anything.
    if (!IsSetup() || !_gamestate) return;
    const SceneFinder* finder = SceneFinder::I();
    const Player* player = finder ? finder->player().get() : nullptr;
    const engine::Camera* camera = player ? player->cameraRig.camera.get() : nullptr;
    const HandTracking* tracking = HandTracking::I();
    if (!camera || !tracking || !tracking->IsActive()) return;
    const engine::Renderer* left = _leftHand.get();
    const engine::Renderer* right = _rightHand.get();
    if (!left || !right) return;
    // Both rectangles are put in min-max order for the overlap test, and both are stored before
    // the flag is set, so leftRect and rightRect already match the result when it is published.
    _leftRect = Normalised(BoundsExtensions::ToScreenSpace(left->bounds(), camera));
    _rightRect = Normalised(BoundsExtensions::ToScreenSpace(right->bounds(), camera));
    _gamestate->setHandsOverlapping(_leftRect.overlaps(_rightRect));
}
