// A place where the menu may open (at a hand, or in the centre). When set up it tells
// the menu through the dispatcher (REGISTER_MENUANCHOR) with its position and data.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "core/types/AnchorPosition.h"
#include "core/types/MenuAnchorData.h"

namespace Tessorin {

class MenuAnchor : public StateBehaviour {
public:
    AnchorPosition anchorPosition = AnchorPosition::left;
    MenuAnchorData data;

protected:
    void ForceSetup() override;
};

}  // namespace Tessorin
