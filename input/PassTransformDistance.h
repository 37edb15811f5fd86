// Each frame, writes its object's position as the vector "_leftHand" or "_rightHand"
// (w = 0) into every listed material, for shaders that fade near a hand.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

class PassTransformDistance : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> _distanceFadeMaterials;
    bool _isLeft = false;

protected:
    void onFrame() override;
};
