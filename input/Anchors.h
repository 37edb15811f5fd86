// A controller's anchor points, spawned per headset model: where the menu opens, where
// the controller model hangs, where the pincer arrow sits, and the tips at its buttons.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Tessorin {

struct TipAnchors {
    engine::Ref<engine::Transform> grip, trigger, menu, gather;
};

struct Anchors {
    engine::Ref<engine::Transform> menuAnchor, controllerAssets, grabber;
    TipAnchors tipAnchors;
};

}  // namespace Tessorin
