// The gather of one controller: while its gather button is held (with controllers, when
// gathering is allowed) every loose piece is drawn toward its own slot on a ring round the
// distributor near the controller, a small velocity added each physics step. Each
// controller gathers on its own, so both buttons held pull twice as hard. The slots'
// buffer is reused, so gathering allocates nothing once warm.
#pragma once

#include <vector>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class CirclePosDistributor;
class PieceCollection;
class PieceView;

namespace Tessorin {

class Controller;

class PieceVacuum : public StateBehaviour {
public:
    // Scene settings.
    engine::Ref<PieceCollection> pieceCollection;
    engine::Ref<Controller> controller;
    engine::Ref<CirclePosDistributor> distributor;
    float forceMultiplier = 0.1f;  // metres per second added per physics step
    float radius = 0.15f;          // of the ring of slots

protected:
    void onPhysicsStep() override;

private:
    std::vector<engine::Vector3> _positions;
    std::vector<PieceView*> _loose;
};

}  // namespace Tessorin
