// The desktop mock build's hand: a "MockHand" object under this one, twice the size,
// with a controller button set for the right hand. Does nothing unless the run is the
// mock build.
#pragma once

#include <string>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class MockHandSetup : public StateBehaviour {
public:
    std::string _buttonTemplate;  // stored template name, scene setting
    float _maxDistance = 1.0f;
    float _forwardCorrection = 0.03f;

    engine::Transform* MockHandParent() const { return _mockHandParent.get(); }

protected:
    void ForceSetup() override;

private:
    engine::Ref<engine::Transform> _mockHandParent;
};
