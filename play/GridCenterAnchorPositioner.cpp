#include "play/GridCenterAnchorPositioner.h"

#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "play/Grid.h"

void GridCenterAnchorPositioner::onAfterFrame() {
    Grid* g = grid.get();
    if (!g) return;
    const State* s = state();
    engine::Transform& gridTransform = g->transform();
    const bool editing = s && s->gameState.mode() == Mode::editor;
    transform().setPosition(editing ? gridTransform.transformPoint(g->GetLocalBounds().center) : gridTransform.position());
    transform().setRotation(gridTransform.rotation());
}
