/*
 * Builds the player's objects in the world and wires their components together by pointer, so that
 * the rig can run without looking anything up itself. Templates are stored first, then the camera
 * rig, the tracking skeletons, both hands, the move arrow, the input sources, the controller
 * set-up and the mock hand are made in that order. Each later part takes pointers to earlier ones:
 * the hands hang detectors on skeleton bones and fill slots of the Hands component, and the
 * controller set-up takes the finished controllers. Other parts are joined only by template name,
 * so a name has to read the same where it is stored and where it is assigned. The caller gets
 * plain pointers to components that live on world objects.
 */
#include "scene/PlayerRig.h"

#include <string>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "input/AnchorSpawner.h"
#include "input/ButtonPusherSwitcher.h"
#include "input/ButtonSet.h"
#include "input/CameraRigTracker.h"
#include "input/Controller.h"
#include "input/ControllerModel.h"
#include "input/ControllerSetup.h"
#include "input/FingerTips.h"
#include "input/HandControllerVisibility.h"
#include "input/HandDataProviderOVR.h"
#include "input/HandModel.h"
#include "input/HandMoveView.h"
#include "input/HandPoser.h"
#include "input/HandSkeletonBones.h"
#include "input/HandTracking.h"
#include "input/Hands.h"
#include "input/HoverHelper.h"
#include "input/InputManager.h"
#include "input/MockHandMover.h"
#include "input/MockHandSetup.h"
#include "input/MotionValues.h"
#include "input/PincerArrowView.h"
#include "input/Player.h"
#include "input/SdkSetup.h"
#include "platform/backend/HandSkeleton.h"
#include "play/CirclePosDistributor.h"
#include "play/FingerGrabber.h"
#include "play/HandPullForce.h"
#include "play/HandStateView.h"
#include "play/InputGrabber.h"
#include "play/PieceRotation.h"
#include "play/PieceVacuum.h"

namespace {

using Tessorin::Controller;

// Anchor points of one controller, found by path by the anchor spawner.
void AnchorSet(engine::SceneObject& root) {
    root.createChild("Menu").transform().setLocalPosition({0, 0.05f, 0});
    root.createChild("ControllerAssets");
    // Same offset as ControllerPoint in BuildHand, so the anchor's grab point and the controller's
    // own point start at the same place relative to their parents; change the two together.
    root.createChild("Grabber").transform().setLocalPosition({0, -0.01f, 0.03f});
    engine::SceneObject& tips = root.createChild("TipAnchors");
    // These four sit at the origin of TipAnchors. The "Menu" here is a different object from the
    // one directly under the root, told apart only by its path.
    for (const char* name : {"Grip", "Trigger", "Menu", "Gather"}) tips.createChild(name);
}

// Stores builder functions under names; the scene fields that Build fills with these strings refer
// to them. The lambdas capture nothing, so they hold no reference to anything that ends with this
// call.
void StoreRigTemplates(engine::World& world) {
    auto& t = world.templates();
    // Both sides use one builder. Its offsets all have x = 0, so there is nothing to mirror
    // between left and right; a sideways offset would need a builder per hand.
    t.add("ControllerAnchorsLeft", AnchorSet);
    t.add("ControllerAnchorsRight", AnchorSet);
    t.add("TouchControllerModel", [](engine::SceneObject& root) {
        root.addComponent<engine::Animator>();
        ControllerModel::Build(root);
    });
    // The controller's grab point: a small trigger that hovers what it touches and clicks it
    // with the trigger or the grip, and the marker showing how far the button is down.
    t.add("PincerArrow", [](engine::SceneObject& root) {
        const engine::LayerTable& layers = root.world().layers();
        // The layer is set only when the layer table knows "Pincer"; otherwise the object keeps
        // the layer it was created with. The mock hand's ray mask in Build relies on this layer.
        if (const int layer = layers.layer("Pincer"); engine::LayerTable::valid(layer)) root.setLayer(layer);
        // Kinematic, so forces and gravity do not move the body and it goes where its transform is
        // put, while still taking part in trigger detection.
        root.addComponent<engine::Rigidbody>().setKinematic(true);
        engine::SphereCollider& trigger = root.addComponent<engine::SphereCollider>();
        trigger.setRadius(0.01f);
        trigger.setTrigger(true);
        Tessorin::InputGrabber& grabber = root.addComponent<Tessorin::InputGrabber>();
        // One mask goes to both fields, so what can be touched does not differ while creating. It
        // includes "UI", which the finger grabber in BuildHand leaves out.
        grabber.interactableLayers = grabber.interactableLayersCreating = layers.mask({"Piece", "UI"});
        PincerArrowView::Build(root);
    });
    // An empty builder adds nothing to the root, but the name still exists for the fields that
    // refer to it.
    t.add("CursorCube", [](engine::SceneObject&) {});
    t.add("AvatarHead", [](engine::SceneObject&) {});
    t.add("MockButtonSet", [](engine::SceneObject& root) { root.addComponent<ButtonSet>(); });
}

// A fingertip marker on a tracked tip bone, with a small trigger that detects touches.
HoverHelper& FingertipDetector(engine::Transform& bone, const char* name, std::uint32_t layers) {
    // As a child of the bone, with no offset given, the marker follows the tip without any code of
    // its own. BuildHand uses the returned component both as the hover source and, through its
    // transform, as the fingertip position.
    engine::SceneObject& tip = bone.object().createChild(name);
    engine::Rigidbody& body = tip.addComponent<engine::Rigidbody>();
    body.setKinematic(true);
    engine::SphereCollider& trigger = tip.addComponent<engine::SphereCollider>();
    trigger.setRadius(0.008f);
    trigger.setTrigger(true);
    HoverHelper& hover = tip.addComponent<HoverHelper>();
    hover.interactableLayers = layers;
    hover._method = HoverDetectionMethod::TriggerEnter;
    return hover;
}

// What Build needs from a finished hand to fill the rig's left and right handles. The pointers are
// borrowed from components on world objects.
struct BuiltHand {
    Controller* controller;
    engine::Transform* interactionPoint;
    engine::Renderer* handRenderer;
};

// Builds one hand and cross-links its parts, writing the pieces that Hands needs into `functions`.
// The skeleton has to exist already and give a bone for the thumb, index and middle tips, since
// those results are dereferenced at once to attach children to them.
BuiltHand BuildHand(engine::World& world, Hand hand, HandSkeletonBones& skeleton, HandFunctions& functions) {
    const bool left = hand == Hand::left;
    const std::string side = left ? "Left" : "Right";
    const engine::LayerTable& layers = world.layers();
    // Fingertips react to pieces and to "UIFingerCollider", whereas the pincer arrow's mask uses
    // "UI". The two ways of pointing therefore meet different interface colliders.
    const std::uint32_t touchable = layers.mask({"Piece", "UIFingerCollider"});

    engine::SceneObject& root = world.createObject(side + "Hand");
    engine::SceneObject& controllerObject = root.createChild(side + "Controller");
    Controller& controller = controllerObject.addComponent<Controller>();
    controller.hand = hand;
    controller.grabAnim = "GripFlash";
    engine::SceneObject& point = controllerObject.createChild("ControllerPoint");
    point.transform().setLocalPosition({0, -0.01f, 0.03f});
    controller.point = &point.transform();
    engine::SceneObject& attach = point.createChild("GrabAttachPoint");
    engine::Rigidbody& attachBody = attach.addComponent<engine::Rigidbody>();
    attachBody.setKinematic(true);
    // Held things attach to this body rather than to the controller itself. PieceRotation is added
    // to the same object further down, so turning it turns what is held without turning the
    // controller.
    controller.grabAttachPoint = &attachBody;
    // World-space objects: the fingertips and the controller place them each frame.
    engine::SceneObject& motion = world.createObject(side + "Motion");
    controller.motion = &motion.addComponent<Tessorin::MotionValues>();

    using B = platform::SkeletonBoneId;
    FingerTips& tips = root.createChild(side + "FingerTips").addComponent<FingerTips>();
    tips.hand = hand;
    // These three are the bones' own transforms, used as they are; only the tips below get extra
    // child objects.
    tips.wrist = skeleton.Bone(B::WristRoot);
    tips.middleOfPalm = skeleton.Bone(B::Middle1);
    tips._indexRoot = skeleton.Bone(B::Index1);
    tips.thumbHover = &FingertipDetector(*skeleton.Bone(B::ThumbTip), "ThumbTip", touchable);
    tips.indexHover = &FingertipDetector(*skeleton.Bone(B::IndexTip), "IndexTip", touchable);
    // The position markers are the detectors' own transforms, so the point that is measured and
    // the point that detects touches cannot drift apart.
    tips.thumbNull = &tips.thumbHover->transform();
    tips.indexNull = &tips.indexHover->transform();
    // The middle finger has a position marker only, with no body, trigger or hover component, so
    // it detects no touches.
    tips.middleNull = &skeleton.Bone(B::MiddleTip)->object().createChild("MiddleTip").transform();
    // The tracked hand's interaction point, which the fingertips place between thumb and
    // index after each frame, carries the hand's finger grabber and its trigger.
    engine::SceneObject& interactionPoint = tips.object().createChild(side + "HandInteractionPoint");
    // The same layer as the pincer arrow, which keeps this trigger out of the mock hand's ray as
    // well.
    if (const int layer = layers.layer("Pincer"); engine::LayerTable::valid(layer)) interactionPoint.setLayer(layer);
    interactionPoint.addComponent<engine::Rigidbody>().setKinematic(true);
    engine::SphereCollider& pinchTrigger = interactionPoint.addComponent<engine::SphereCollider>();
    pinchTrigger.setRadius(0.01f);
    pinchTrigger.setTrigger(true);
    Tessorin::FingerGrabber& fingerGrabber = interactionPoint.addComponent<Tessorin::FingerGrabber>();
    fingerGrabber.controller = &controller;
    fingerGrabber.fingerTips = &tips;
    fingerGrabber.pieceLayer = layers.mask({"Piece"});
    // Pinching takes pieces only. Interface touches by a tracked hand go through the fingertip
    // detectors, whose mask includes the finger colliders.
    fingerGrabber.interactableLayers = fingerGrabber.interactableLayersCreating = layers.mask({"Piece"});
    tips._interactionPoint = &interactionPoint.transform();
    // The fingertips and the controller share this one transform, so the place the fingertips give
    // it is the place the controller reads. BuildHand also returns it for the rig.
    controller.interactionPointHt = &interactionPoint.transform();
    controller.fingerTips = &tips;
    // The open-palm pull, set up with the other State behaviours; the fingertips hand it
    // their button pusher.
    Tessorin::HandPullForce& pull = tips.object().createChild(side + "HandPull").addComponent<Tessorin::HandPullForce>();
    pull.hand = hand;
    pull._fingerGrabber = &fingerGrabber;
    tips._pullForce = &pull;

    // The stick spins what the controller holds by turning the body it is attached to; the
    // gather draws loose pieces onto a ring round the controller. The rig's set-up sets up
    // the one and enables the other.
    Tessorin::PieceRotation& rotation = attach.addComponent<Tessorin::PieceRotation>();
    rotation._controller = &controller;
    functions.pieceRotation = &rotation;
    engine::SceneObject& gatherRing = point.createChild("GatherRing");
    // Relative to ControllerPoint, not the controller. With the point at (0, -0.01, 0.03) and
    // unrotated, the ring's centre lies at (0, -0.01, 0.13) in the controller's space.
    gatherRing.transform().setLocalPosition({0, 0, 0.1f});
    Tessorin::PieceVacuum& vacuum = controllerObject.addComponent<Tessorin::PieceVacuum>();
    vacuum.controller = &controller;
    vacuum.distributor = &gatherRing.addComponent<CirclePosDistributor>();
    vacuum.setEnabled(false);
    functions.pieceVacuum = &vacuum;

    // The visible hand, posed from the tracked bones and shown while hands are tracked.
    HandModel::Built model = HandModel::Build(root, hand);
    HandPoser& poser = model.root->addComponent<HandPoser>();
    poser.hand = hand;
    poser._controller = &controller;
    // Moves the bones out of `model`, so they must not be read from it afterwards. The root and
    // the renderer are untouched and are still used below.
    poser._handBones = std::move(model.bones);
    HandControllerVisibility& visibility = model.root->addComponent<HandControllerVisibility>();
    visibility.hand = hand;
    visibility.visibleWithHands = true;
    visibility._controller = &controller;
    // Its colours follow what the hand does; the fingertips set it up.
    HandStateView& stateView = model.root->addComponent<HandStateView>();
    stateView._hand = hand;
    stateView._renderer = model.renderer;
    stateView._fingerGrabber = &fingerGrabber;
    stateView._controller = &controller;
    stateView._fingerTips = &tips;
    stateView._handPullForce = &pull;
    tips._handStateView = &stateView;
    // The visible hand starts hidden, and is switched off only after its components are added and
    // wired. This affects the model alone; the controller, fingertips and grabber are outside it
    // and stay active.
    model.root->setActive(false);

    // Completes the slot of Hands for this side; the rotation and the gather were stored in it
    // above.
    functions.handRoot = &root.transform();
    functions.hand = hand;
    functions.controller = &controller;
    return {&controller, &interactionPoint.transform(), model.renderer};
}

}  // namespace

// The order of steps matters: the skeletons and the Hands component come before BuildHand, which
// needs both, and the controller set-up comes after it. The mock hand changes the camera rig
// copies last.
PlayerRig PlayerRig::Build(engine::World& world) {
    StoreRigTemplates(world);
    PlayerRig rig;

    engine::SceneObject& root = world.createObject("Player");
    Player& player = root.addComponent<Player>();
    rig.player = &player;
    engine::SceneObject& head = root.createChild("CenterEyeAnchor");
    // A starting height of 1.6 above the root, which holds until something poses the head.
    head.transform().setLocalPosition({0, 1.6f, 0});
    engine::Camera& camera = head.addComponent<engine::Camera>();
    // Geometry nearer than the near plane is cut away, so a small value keeps hands and pieces
    // visible when they are held close to the face.
    camera.nearClipPlane = 0.01f;
    // Filled once as a local value and then copied into the player, the tracker and the set-up.
    // Fill it completely before the first copy, because a later change to this local reaches none
    // of them.
    CameraRig cameraRig;
    cameraRig.root = &root.transform();
    cameraRig.head = &head.transform();
    cameraRig.camera = &camera;
    cameraRig.leftHand = &root.createChild("LeftHandAnchor").transform();
    cameraRig.rightHand = &root.createChild("RightHandAnchor").transform();
    player.cameraRig = cameraRig;
    root.addComponent<CameraRigTracker>().rig = cameraRig;
    SdkSetup& sdk = root.addComponent<SdkSetup>();
    // One rig serves every runtime here; the headset poses it.
    sdk.oculusCameraRig = sdk.steamVrCameraRig = sdk.openXrCameraRig = sdk.picoCameraRig = sdk.mockVrCameraRig = cameraRig;
    player._sdkSetup = &sdk;
    player.avatarHeadTemplate = "AvatarHead";

    // Hand tracking, its skeletons in the rig's tracking space.
    engine::SceneObject& tracking = world.createObject("HandTracking");
    HandTracking& handTracking = tracking.addComponent<HandTracking>();
    HandDataProviderOVR& handData = tracking.addComponent<HandDataProviderOVR>();
    handTracking._handDataOvr = &handData;
    rig.handTracking = &handTracking;
    // Indexed by the numeric value of Hand, so left has to be 0 and right 1. The uses below read
    // slot 0 as left and slot 1 as right.
    HandSkeletonBones* skeletons[2];
    for (Hand hand : {Hand::left, Hand::right}) {
        HandSkeletonBones& s =
            root.createChild(hand == Hand::left ? "LeftHandSkeleton" : "RightHandSkeleton").addComponent<HandSkeletonBones>();
        s.hand = hand;
        skeletons[static_cast<int>(hand)] = &s;
    }
    handData._ovrSkeletonLeft = skeletons[0];
    handData._ovrSkeletonRight = skeletons[1];

    // Added before the hands are built, because BuildHand writes directly into its left and right
    // members.
    Hands& hands = root.addComponent<Hands>();
    player.hands = &hands;
    const BuiltHand left = BuildHand(world, Hand::left, *skeletons[0], hands.left);
    const BuiltHand right = BuildHand(world, Hand::right, *skeletons[1], hands.right);
    rig.left = left.controller;
    rig.right = right.controller;
    rig.leftInteractionPoint = left.interactionPoint;
    rig.rightInteractionPoint = right.interactionPoint;
    rig.leftHandRenderer = left.handRenderer;
    rig.rightHandRenderer = right.handRenderer;
    world.createObject("ButtonPusherSwitcher").addComponent<ButtonPusherSwitcher>();
    // The arrow between the tracked hands while they move the play area, pointing away from
    // the head: a shaft with a head, along its forward axis.
    engine::SceneObject& moveArrow = world.createObject("HandMoveArrow");
    // One mesh and one material serve both blocks of the arrow, so a change to the shared material
    // shows on the shaft and the head alike.
    const auto cube = std::make_shared<engine::Mesh>(engine::primitives::cube());
    const auto arrowMaterial = std::make_shared<engine::Material>("Unlit", "HandMoveArrow");
    for (const auto& [name, at, size] :
         {std::tuple{"Shaft", engine::Vector3(0, 0, 0), engine::Vector3(0.004f, 0.004f, 0.05f)},
          std::tuple{"Head", engine::Vector3(0, 0, 0.03f), engine::Vector3(0.02f, 0.004f, 0.012f)}}) {
        engine::SceneObject& block = moveArrow.createChild(name);
        // For a cube of side 1 centred on its origin, the shaft spans z from -0.025 to 0.025 and
        // the head from 0.024 to 0.036. They overlap by 0.001, so no gap shows; resizing one means
        // moving the other.
        block.transform().setLocalPosition(at);
        block.transform().setLocalScale(size);
        block.addComponent<engine::MeshFilter>().setSharedMesh(cube);
        block.addComponent<engine::MeshRenderer>().setSharedMaterial(arrowMaterial);
    }
    HandMoveView& moveView = world.createObject("HandMoveView").addComponent<HandMoveView>();
    // The arrow is a separate object from the one carrying the view, so it can be switched off
    // without switching off the view.
    moveView.moveArrow = &moveArrow;
    moveView.player = &player;

    // Input: one source per runtime, each enabled only once chosen.
    engine::SceneObject& inputObject = world.createObject("InputManager");
    Tessorin::InputManager& input = inputObject.addComponent<Tessorin::InputManager>();
    engine::SceneObject& sources = inputObject.createChild("InputSources");
    input._oculusHandInput = &sources.addComponent<OculusHandInput>();
    input._mockInput = &sources.addComponent<MockInput>();
    input._steamVrInput = &sources.addComponent<SteamVrInput2>();
    // A braced list in a range-for needs one element type, so the first two are cast to the base
    // class; the third is already a pointer to it. Each component is disabled by itself because
    // all three share one object, which stays active.
    for (InputSource* s : {static_cast<InputSource*>(input._oculusHandInput.get()),
                           static_cast<InputSource*>(input._mockInput.get()), input._steamVrInput.get()})
        s->setEnabled(false);
    rig.inputManager = &input;

    engine::SceneObject& setupObject = world.createObject("ControllerSetup");
    ControllerSetup& controllerSetup = setupObject.addComponent<ControllerSetup>();
    controllerSetup._leftController = left.controller;
    controllerSetup._rightController = right.controller;
    // Template names, not objects: both have to match names stored by StoreRigTemplates.
    controllerSetup._pincer = "PincerArrow";
    controllerSetup._spawnPlaceHolder = "CursorCube";
    Tessorin::AnchorSpawner& spawner = setupObject.addComponent<Tessorin::AnchorSpawner>();
    // All the device pairs listed below get these same two names, so the anchors do not differ by
    // headset. A pair added to the spawner has to join the list, or it keeps its default value.
    const Tessorin::AnchorTemplatePair anchors{"ControllerAnchorsLeft", "ControllerAnchorsRight"};
    for (Tessorin::AnchorTemplatePair* pair :
         {&spawner._oculusAnchors, &spawner._questAnchors, &spawner._linkAnchors, &spawner._linkAnchorsOXR,
          &spawner._cambriaAnchors, &spawner._picoAnchors, &spawner._viveAnchors, &spawner._viveAnchorsOXR,
          &spawner._oddyseyAnchors, &spawner._wmrAnchors, &spawner._wmrAnchorsOXR})
        *pair = anchors;
    controllerSetup._anchorSpawner = &spawner;
    // One model template and one animation name stand in for each device's assets, in the same way
    // as the anchors; a new device entry has to be added to this list too.
    const ControllerAssets touch{"TouchControllerModel", "TriggerFlash"};
    for (ControllerAssets* assets :
         {&controllerSetup._cambriaAssets, &controllerSetup._oculusAssets, &controllerSetup._questAssets,
          &controllerSetup._picoAssets, &controllerSetup._pico4Assets, &controllerSetup._viveAssets,
          &controllerSetup._indexAssets, &controllerSetup._wmrAssets, &controllerSetup._mockAssets})
        *assets = touch;
    rig.controllerSetup = &controllerSetup;

    // The desktop mock hand follows the mouse, and the mock build's rig carries the right
    // hand on it; the hand's own triggers stay out of the ray it follows, or it would
    // chase itself toward the camera.
    engine::SceneObject& mock = world.createObject("MockHand");
    MockHandMover& mover = mock.addComponent<MockHandMover>();
    // The complement keeps all layers but one. If "Pincer" were layer 8, its mask would be
    // 0x00000100 and the ray's mask 0xFFFFFEFF. The interaction points and the pincer arrow are
    // the objects given that layer here.
    mover._rayMask = ~world.layers().mask({"Pincer"});
    // Changes the mock copy only; the player's, the tracker's and the other runtimes' copies keep
    // RightHandAnchor, and the mock's left hand stays on LeftHandAnchor. It has to follow the
    // chained assignment above, which would overwrite it.
    sdk.mockVrCameraRig.rightHand = &mock.transform();
    MockHandSetup& mockSetup = mock.addComponent<MockHandSetup>();
    mockSetup._buttonTemplate = "MockButtonSet";
    rig.mockHandSetup = &mockSetup;
    return rig;
}
