/*
 * Publishes hand positions and grab states to global shader values, and sets the visibility of the
 * grab volume's two materials. onStarted finds the player and the controllers' grab points once,
 * and onFrame reads them from then on. ProximityShaderDebug writes the same hand and holding
 * globals from its own fields, so if both run, the later write in a frame wins.
 */
#include "play/ProximityShaderHelper.h"

#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shader.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/Player.h"
#include "play/Grid.h"

namespace {

// A missing transform gives all zeros, so callers need no null check.
engine::Vector4 At(const engine::Transform* t) { return t ? engine::Vector4(t->position(), 0.0f) : engine::Vector4(0.0f); }

Tessorin::Controller* ControllerOf(Player* player, Hand hand) {
    Hands* hands = player ? player->hands.get() : nullptr;
    return hands ? hands->GetHand(hand).controller.get() : nullptr;
}

// A break anywhere in the chain from player to attach point gives an empty reference, which At
// later turns into zeros.
engine::Ref<engine::Transform> GrabPointOf(Player* player, Hand hand) {
    Tessorin::Controller* c = ControllerOf(player, hand);
    engine::Rigidbody* attach = c ? c->grabAttachPoint.get() : nullptr;
    return attach ? &attach->transform() : nullptr;
}

void SetMaterials(const engine::MaterialPtr& a, const engine::MaterialPtr& b, const char* property, float value) {
    for (engine::Material* m : {a.get(), b.get()})
        if (m) m->setFloat(property, value);
}

}  // namespace

void ProximityShaderHelper::onStarted() {
    SceneFinder* finder = SceneFinder::I();
    // onFrame does not repeat this lookup, so without a player here it has nothing to publish.
    _player = finder ? finder->player() : nullptr;
    _grabPointL = GrabPointOf(_player.get(), Hand::left);
    _grabPointR = GrabPointOf(_player.get(), Hand::right);
}

// Returns 1 for a free hand and 0 for one that is holding, near or creating a piece. A missing
// controller counts as free.
float ProximityShaderHelper::FreeValue(Hand hand) {
    Tessorin::Controller* c = ControllerOf(_player.get(), hand);
    if (!c) return 1.0f;
    if (c->IsGrabbingPiece() || c->InProximityToPiece()) return 0.0f;
    return c->IsCreating() ? 0.0f : 1.0f;
}

void ProximityShaderHelper::onFrame() {
    Player* player = _player.get();
    // Leaving here keeps the globals at the values last written.
    if (!player) return;
    const HandTracking* tracking = HandTracking::I();
    const bool handsActive = tracking && tracking->IsActive();
    using engine::Shader;
    // Tracked hands use the index fingertips and controllers use the grab points. The thumbs below
    // are sent in both cases.
    Shader::setGlobalVector("_leftHand", At(handsActive ? _leftIndex.get() : _grabPointL.get()));
    Shader::setGlobalVector("_rightHand", At(handsActive ? _rightIndex.get() : _grabPointR.get()));
    Shader::setGlobalVector("_leftThumb", At(_leftThumb.get()));
    Shader::setGlobalVector("_rightThumb", At(_rightThumb.get()));

    _leftActive = FreeValue(Hand::left);
    _rightActive = FreeValue(Hand::right);
    // Despite the name, 1 means free: with the left hand near a piece and the right idle, left is
    // 0 and right is 1. The puzzle flags below run the other way, 1 while grabbing.
    Shader::setGlobalFloat("_leftHoldingPiece", _leftActive);
    Shader::setGlobalFloat("_rightHoldingPiece", _rightActive);
    const Tessorin::Controller* left = ControllerOf(player, Hand::left);
    const Tessorin::Controller* right = ControllerOf(player, Hand::right);
    Shader::setGlobalFloat("_leftHoldingPuzzle", left && left->IsGrabbingPuzzle() ? 1.0f : 0.0f);
    Shader::setGlobalFloat("_rightHoldingPuzzle", right && right->IsGrabbingPuzzle() ? 1.0f : 0.0f);

    const State* s = state();
    const Grid* grid = _grid.get();
    // The grab volume shows only after the intro steps, with transforming enabled and at least one
    // item counted in the grid.
    const bool shown = s && s->tutorialModel.introStepsCompleted() && s->input.transformEnabled() && grid && grid->Count() > 0;
    _transformEnabled = shown ? 1.0f : 0.0f;
    SetMaterials(_grabVolumeFaceMat, _grabVolumeEdgeMat, "_visible", _transformEnabled);
    SetMaterials(_grabVolumeFaceMat, _grabVolumeEdgeMat, "_ShowAdditionalFingers", handsActive ? 1.0f : 0.0f);
}

void ProximityShaderDebug::onFrame() {
    using engine::Shader;
    Shader::setGlobalVector("_leftHand", At(_left.get()));
    Shader::setGlobalVector("_rightHand", At(_right.get()));
    // Inverted to match FreeValue, so a set field sends 0. The puzzle fields below are sent
    // uninverted.
    Shader::setGlobalFloat("_leftHoldingPiece", _grabbingPieceL ? 0.0f : 1.0f);
    Shader::setGlobalFloat("_rightHoldingPiece", _grabbingPieceR ? 0.0f : 1.0f);
    Shader::setGlobalFloat("_leftHoldingPuzzle", _grabbingPuzzleL ? 1.0f : 0.0f);
    Shader::setGlobalFloat("_rightHoldingPuzzle", _grabbingPuzzleR ? 1.0f : 0.0f);
    Shader::setGlobalFloat("_transformEnabled", _transformEnabled ? 1.0f : 0.0f);
}
