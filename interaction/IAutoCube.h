// A box that sizes itself (AutoCube from a size, AutoCubeUi from its rectangle): what the
// proximity sizer and the effects change and read.
#pragma once

#include <vector>

#include "engine/math/Types.h"

namespace engine {
class Renderer;
}

class IAutoCube {
public:
    virtual ~IAutoCube() = default;
    // For each edge line in order, the first renderer on it or below it.
    virtual std::vector<engine::Renderer*> GetBorders() = 0;
    virtual void SetSize(engine::Vector3 size) = 0;
    virtual engine::Vector3 GetSize() = 0;
};
