// What a controller's set-up calls of the editor's cursor cube, which marks where the
// hand creates. The editor's CreatePositionView implements it.
#pragma once

#include "core/framework/SetupableBehaviour.h"

namespace Tessorin {

class Controller;

class ICreatePositionView : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    // Keeps the controller, detaches the cube into world space and sizes it to one cell.
    virtual void Setup(Controller& controller) = 0;
};

}  // namespace Tessorin
