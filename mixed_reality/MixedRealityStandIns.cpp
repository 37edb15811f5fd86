// Out-of-line parts of the mixed-reality stand-ins.
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "mixed_reality/MixedRealityCamService.h"
#include "mixed_reality/SceneService.h"
#include "mixed_reality/SessionService.h"
#include "mixed_reality/SpatialAnchorService.h"
#include "mixed_reality/SpectatorCamService.h"

void SpatialAnchorService::Setup(State* state) {
    engine::log::info("[SpatialAnchorService] HMD doesn't support anchors, skipping");
    // Loading counts as complete within this same call, with no load started; a null state leaves
    // only the log line.
    if (state) state->anchorModel.loading = LoadingState::complete;
}

void SpectatorCamService::Setup(SpectatorCamModel* model) {
    _model = model;
    // A null model skips just the camera reset; the base Setup below runs either way.
    if (model) model->setCamType(SpectatorCam::none);
    SetupableBehaviour::Setup();
}

void MixedRealityCamService::Setup(State* state) {
    _state = state;
    // The object and handler given here must stay the same pair that onDestroyed passes to
    // Unregister.
    Dispatcher::Register(this, &MixedRealityCamService::OnAction);
}

void MixedRealityCamService::onDestroyed() { Dispatcher::Unregister(this, &MixedRealityCamService::OnAction); }

// Actions that arrive are ignored, but registration needs this member to point at.
void MixedRealityCamService::OnAction(const ControllerAction&) {}

void Tessorin::SessionService::Setup(State* state, SpatialAnchorService* spatialAnchorService) {
    _state = state;
    _spatialAnchorService = spatialAnchorService;
    // Set before the base Setup, so whatever that call reaches already finds the session loaded.
    if (state) state->sessionModel.loadingState = LoadingState::complete;
    SetupableBehaviour::Setup();
}

void SceneService::Setup(State* state) {
    _state = state;
    engine::log::info("[SceneService] Setup SceneService");
    // Paired with the Unregister in onDestroyed, which names the same handler.
    Dispatcher::Register(this, &SceneService::OnAction);
}

void SceneService::onDestroyed() { Dispatcher::Unregister(this, &SceneService::OnAction); }

void SceneService::OnAction(const ControllerAction&) {}
