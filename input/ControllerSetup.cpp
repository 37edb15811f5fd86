/*
 * Equips both controllers at set-up and then switches the pincer arrows each frame to match the
 * input in use. SetupController fetches the anchors first, because the pincer, the model and the
 * menu all hang from them. Spawned pincers are kept in _controllerPoints, the list that onFrame
 * walks. The base Setup runs last, and onFrame does nothing until IsSetup holds.
 */
#include "input/ControllerSetup.h"

#include <cctype>

#include "core/base/TransformUtils.h"
#include "core/headset/VrUtils.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "input/HandTracking.h"
#include "input/ICreatePositionView.h"
#include "input/PincerArrowView.h"
#include "interaction/IGrabber.h"
#include "interaction/IHandMenu.h"
#include "interaction/MenuAnchor.h"

using Tessorin::Controller;

void ControllerSetup::Setup(State* state) {
    _state = state;
    std::string raw = VrUtils::GetHmdRaw();
    // The inner cast is needed because tolower is undefined for negative values, which a signed
    // char holds for bytes above 127. The lowered name is used only in the log line.
    for (char& c : raw) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    engine::log::info("[ControllerSetup] Setting up controllers for " + std::string(ToString(VrUtils::GetHmd())) + " (" +
                      raw + ")");
    if (Controller* left = _leftController.get()) SetupController(*left);
    if (Controller* right = _rightController.get()) SetupController(*right);
    SetupableBehaviour::Setup();
}

// The mock setting wins over the detected headset. A headset without a case of its own falls
// through to the vive assets, so there is always a result. The reference points into this
// component and lives only as long as it does.
const ControllerAssets& ControllerSetup::GetControllerAssets() const {
    if (ScriptDefine::MockVR()) return _mockAssets;
    switch (VrUtils::GetHmd()) {
        case HMD::index: return _indexAssets;
        case HMD::wmr:
        case HMD::odyssey: return _wmrAssets;
        case HMD::rift: return _oculusAssets;
        case HMD::riftS:
        case HMD::link:
        case HMD::quest:
        case HMD::quest2: return _questAssets;
        case HMD::quest3:
        case HMD::cambria: return _cambriaAssets;
        case HMD::picoNeo: return _picoAssets;
        case HMD::picoNeo4: return _pico4Assets;
        default: return _viveAssets;
    }
}

// An empty name means the part is left out: the world is not asked at all. Callers must handle
// null in either case.
engine::SceneObject* ControllerSetup::SpawnAndCenter(const std::string& templateName, engine::Transform* parent) {
    if (templateName.empty()) return nullptr;
    engine::SceneObject* copy = world().instantiate(templateName, parent);
    if (copy) TransformUtils::ResetTransform(copy->transform());
    return copy;
}

void ControllerSetup::SpawnPincerArrow(Controller& controller) {
    engine::SceneObject* pincer = SpawnAndCenter(_pincer, controller.anchors.grabber.get());
    if (!pincer) return;
    if (PincerArrowView* view = pincer->getComponentInChildren<PincerArrowView>(true)) view->hand = controller.hand;
    if (Tessorin::IGrabber* grabber = pincer->getComponentInChildren<Tessorin::IGrabber>(true)) {
        // Stored before Attach runs, so the controller already knows its grabber during that call.
        controller.inputGrabber = grabber;
        grabber->Attach(controller, controller.grabAttachPoint.get());
    }
    _controllerPoints.emplace_back(pincer);
}

void ControllerSetup::SetupController(Controller& controller) {
    if (Tessorin::AnchorSpawner* spawner = _anchorSpawner.get())
        controller.anchors = spawner->GetAnchors(controller.transform(), controller.hand);
    const ControllerAssets& assets = GetControllerAssets();
    controller.triggerAnim = assets.triggerAnim;
    SpawnPincerArrow(controller);

    if (engine::SceneObject* model = SpawnAndCenter(assets.model, controller.anchors.controllerAssets.get())) {
        // The model starts hidden; the controller decides later when to show it.
        model->setActive(false);
        controller.controllerModel = model;
        controller.controllerAnimator = model->getComponentInChildren<engine::Animator>(true);
    }

    // Spawned without a parent, so the cube does not ride along with the hand; its view is given
    // the controller instead.
    if (engine::SceneObject* cube = SpawnAndCenter(_spawnPlaceHolder, nullptr))
        if (Tessorin::ICreatePositionView* view = cube->getComponentInChildren<Tessorin::ICreatePositionView>(true)) {
            view->Setup(controller);
            controller.spawnPosition = view;
        }

    if (engine::Transform* menu = controller.anchors.menuAnchor.get()) {
        Tessorin::MenuAnchor& anchor = menu->object().addComponent<Tessorin::MenuAnchor>();
        // The anchor is filled in before the hand menu receives a pointer to it. The test of
        // addHandMenu below matters because calling an empty std::function throws.
        anchor.anchorPosition = controller.hand == Hand::right ? AnchorPosition::right : AnchorPosition::left;
        anchor.data.showStageTitle = true;
        anchor.data.anchor = menu;
        if (addHandMenu)
            if (Tessorin::IHandMenu* handMenu = addHandMenu(menu->object())) handMenu->Setup(controller.hand, &anchor);
    }
}

void ControllerSetup::onFrame() {
    if (!IsSetup()) return;
    const HandTracking* ht = HandTracking::I();
    // Without a HandTracking object the controllers count as the input in use.
    const bool handsActive = ht && ht->IsActive();
    // setActive is called only on a change. With hands active, a visible arrow has activeSelf
    // equal to handsActive and is switched off; in the next frame the two differ and nothing
    // happens. The hand points use the opposite test.
    for (const engine::Ref<engine::SceneObject>& point : _controllerPoints)
        if (engine::SceneObject* o = point.get(); o && o->activeSelf() == handsActive) o->setActive(!handsActive);
    for (const engine::Ref<engine::SceneObject>& point : _handPoints)
        if (engine::SceneObject* o = point.get(); o && o->activeSelf() != handsActive) o->setActive(handsActive);
}
