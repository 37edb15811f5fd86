// Where a hand's menu opens and whether it shows the stage title there; payload of the
// menu-anchor command.
#pragma once

#include "core/types/TransformRef.h"

struct MenuAnchorData {
    bool showStageTitle = false;
    TransformRef anchor{};
};
