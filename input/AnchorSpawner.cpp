/*
 * Turns the headset model, and for some models the SDK, into a template name for the hand, then
 * instantiates that template and resolves its anchors by path. GetAnchors stores the parent before
 * it spawns, because SpawnAnchors takes the parent from the member and not from an argument.
 */
#include "input/AnchorSpawner.h"

#include <string_view>

#include "core/base/TransformUtils.h"
#include "core/headset/VrUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tessorin {

namespace {
// The anchor at the path, or at the same path below a child named "Parent".
engine::Transform* FindAnchor(engine::Transform& root, std::string_view path) {
    // The direct path wins. Otherwise "TipAnchors/Grip" is looked up as "Parent/TipAnchors/Grip",
    // and null comes back when neither exists.
    if (engine::Transform* t = root.find(path)) return t;
    if (engine::Transform* parent = root.find("Parent")) return parent->find(path);
    return nullptr;
}
}  // namespace

const AnchorTemplatePair& AnchorSpawner::PairForHeadset() const {
    const bool openXr = VrUtils::GetSDK() == SDK::openXr;
    // The SDK matters only for vive, index, link and the default case. A model not listed takes a
    // WMR pair, so a pair is returned for any headset.
    switch (VrUtils::GetHmd()) {
        case HMD::vive:
        case HMD::index: return openXr ? _viveAnchorsOXR : _viveAnchors;
        case HMD::rift: return _oculusAnchors;
        case HMD::riftS:
        case HMD::quest:
        case HMD::quest2: return _questAnchors;
        case HMD::link: return openXr ? _linkAnchorsOXR : _linkAnchors;
        case HMD::quest3:
        case HMD::cambria: return _cambriaAnchors;
        case HMD::picoNeo:
        case HMD::picoNeo4: return _picoAnchors;
        default: return openXr ? _wmrAnchorsOXR : _wmrAnchors;
    }
}

Anchors AnchorSpawner::GetAnchors(engine::Transform& parent, Hand hand) {
    _parent = &parent;
    return SpawnAnchors(PairForHeadset().Get(hand));
}

Anchors AnchorSpawner::SpawnAnchors(const std::string& templateName) {
    Anchors anchors;
    engine::SceneObject* copy = world().instantiate(templateName, _parent.get());
    // A failed spawn returns anchors that are all null, while a path missing from a good copy
    // leaves just that one anchor null.
    if (!copy) return anchors;
    TransformUtils::ResetTransform(copy->transform());
    engine::Transform& root = copy->transform();
    anchors.tipAnchors.grip = FindAnchor(root, "TipAnchors/Grip");
    anchors.tipAnchors.trigger = FindAnchor(root, "TipAnchors/Trigger");
    anchors.tipAnchors.menu = FindAnchor(root, "TipAnchors/Menu");
    anchors.tipAnchors.gather = FindAnchor(root, "TipAnchors/Gather");
    anchors.menuAnchor = FindAnchor(root, "Menu");
    anchors.controllerAssets = FindAnchor(root, "ControllerAssets");
    anchors.grabber = FindAnchor(root, "Grabber");
    return anchors;
}

}  // namespace Tessorin
