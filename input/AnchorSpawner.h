// Spawns a controller's anchor points from the template pair of the headset model in use
// and finds each anchor by its path in the spawned copy.
#pragma once

#include <string>

#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "input/Anchors.h"

namespace engine {
class Transform;
}

namespace Tessorin {

// One headset's anchor templates, a stored template name per hand.
struct AnchorTemplatePair {
    std::string left, right;
    const std::string& Get(Hand hand) const { return hand == Hand::right ? right : left; }
};

class AnchorSpawner : public engine::Behaviour {
public:
    // Scene settings.
    AnchorTemplatePair _oculusAnchors, _questAnchors, _linkAnchors, _linkAnchorsOXR, _cambriaAnchors, _picoAnchors,
        _viveAnchors, _viveAnchorsOXR, _oddyseyAnchors, _wmrAnchors, _wmrAnchorsOXR;

    Anchors GetAnchors(engine::Transform& parent, Hand hand);
    // The template's copy under the last parent, with its anchors found by path.
    Anchors SpawnAnchors(const std::string& templateName);
    // The pair the headset model in use takes.
    const AnchorTemplatePair& PairForHeadset() const;

private:
    engine::Ref<engine::Transform> _parent;
};

}  // namespace Tessorin
