/*
 * Fetches the loose pieces, asks the distributor for as many slots on the ring, and pushes the
 * piece at index i towards slot i. Both lists are rebuilt in each step that gathers, so a piece's
 * slot follows its place in the loose list and can change when another piece leaves it. Letting go
 * of the button just ends the pushes: the pieces keep their velocity.
 */
#include "play/PieceVacuum.h"

#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/InputManager.h"
#include "input/Player.h"
#include "play/CirclePosDistributor.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"

namespace Tessorin {

void PieceVacuum::onPhysicsStep() {
    const State* s = state();
    const HandTracking* ht = HandTracking::I();
    const Controller* c = controller.get();
    InputManager* input = InputManager::I();
    PieceCollection* collection = pieceCollection.get();
    CirclePosDistributor* ring = distributor.get();
    if (!s || !s->input.gatherEnabled() || (ht && ht->IsActive()) || !c || !input || !collection || !ring) return;
    if (!input->Gather(c->hand)) return;
    collection->GetLoosePieces(_loose);
    const SceneFinder* finder = SceneFinder::I();
    const Player* player = finder ? finder->player().get() : nullptr;
    if (!player || !player->cameraRig.head) return;
    ring->GetPositions(static_cast<int>(_loose.size()), radius, _positions);
    // Bounded by both lists, in case the distributor gives fewer slots than asked.
    for (std::size_t i = 0; i < _loose.size() && i < _positions.size(); ++i) {
        PieceView& piece = *_loose[i];
        // The piece is drawn by its first segment, so its slot holds a cube, not the
        // piece's origin.
        const engine::Transform& root = piece.transform();
        if (root.childCount() == 0) continue;
        const engine::Transform& segments = *root.child(0);
        if (segments.childCount() == 0) continue;
        const engine::Vector3 p = segments.child(0)->position();
        // The direction is normalised, so near and far pieces gain the same 0.1 a step at the
        // default multiplier.
        if (engine::Rigidbody* body = piece.rigidBody.get())
            body->setVelocity(body->velocity() + engine::normalized(_positions[i] - p) * forceMultiplier);
    }
}

}  // namespace Tessorin
