// Two controllers with their grabbers over the play world, on the simulated headset the
// world owns, and loose pieces held by the grab action variant a test asks for. frame()
// advances the headset and then the world; the test moves the controllers' grab points.
#pragma once

#include <string>
#include <vector>

#include "PlayWorld.h"
#include "core/puzzle/Piece.h"
#include "core/state/ScriptDefine.h"
#include "core/state/State.h"
#include "engine/physics/SphereCollider.h"
#include "input/Controller.h"
#include "input/HandDataProviderOVR.h"
#include "input/HandSkeletonBones.h"
#include "input/HandTracking.h"
#include "input/InputManager.h"
#include "input/MotionValues.h"
#include "interaction/CursorInteractions.h"
#include "play/GrabActionVariants.h"
#include "play/InputGrabber.h"
#include "play/PieceCollection.h"

// Outlives the world: a piece still held when the world ends is let go on its way out.
struct GrabEvents {
    std::vector<std::string> events;  // "grab left", "release right", ...
};

struct GrabWorld : GrabEvents, PlayWorld {
    static constexpr float kDt = 1.0f / 60;

    struct ControllerRig {
        Tessorin::Controller* controller;
        Tessorin::InputGrabber* grabber;
        engine::Transform* point;  // where the controller is; the grabber sits on it
    };

    State& state = world.services().get<State>();
    HandTracking& tracking = world.createObject("HandTracking").addComponent<HandTracking>();
    HandDataProviderOVR& provider = tracking.object().addComponent<HandDataProviderOVR>();
    Tessorin::InputManager& input = world.createObject("InputManager").addComponent<Tessorin::InputManager>();
    PieceCollection& pieces = world.createObject("Pieces").addComponent<PieceCollection>();
    ControllerRig left{}, right{};

    GrabWorld() {
        ScriptDefine::SetMockVR(false);
        tracking._handDataOvr = &provider;
        for (Hand hand : {Hand::left, Hand::right}) {
            HandSkeletonBones& s = world.createObject(hand == Hand::left ? "LeftSkeleton" : "RightSkeleton").addComponent<HandSkeletonBones>();
            s.hand = hand;
            (hand == Hand::left ? provider._ovrSkeletonLeft : provider._ovrSkeletonRight) = &s;
        }
        engine::SceneObject& sources = world.createObject("Sources");
        input._oculusHandInput = &sources.addComponent<OculusHandInput>();
        input._mockInput = &sources.addComponent<MockInput>();
        input._oculusHandInput->setEnabled(false);
        input._mockInput->setEnabled(false);
        input.Setup();
        left = MakeController(Hand::left);
        right = MakeController(Hand::right);
        pieces._grid = grid;
        pieces._worldPiecesParent = &world.createObject("Loose").transform();
        frame();
    }

    ControllerRig MakeController(Hand hand) {
        const std::string side = hand == Hand::left ? "Left" : "Right";
        engine::SceneObject& o = world.createObject(side + "Controller");
        auto& c = o.addComponent<Tessorin::Controller>();
        c.hand = hand;
        c.point = &o.transform();
        c.motion = &world.createObject(side + "Motion").addComponent<Tessorin::MotionValues>();
        engine::SceneObject& point = o.createChild("Grabber");
        engine::Rigidbody& body = point.addComponent<engine::Rigidbody>();
        body.setKinematic(true);
        auto& trigger = point.addComponent<engine::SphereCollider>();
        trigger.setRadius(0.01f);
        trigger.setTrigger(true);
        auto& g = point.addComponent<Tessorin::InputGrabber>();
        g.interactableLayers = 1u;  // the play world's segments lie on the default layer
        g.Attach(c, &body);
        c.grabAttachPoint = &body;
        c.Setup();  // as the controller set-up does: its motion tracker follows its turn from now on
        return {&c, &g, &o.transform()};
    }

    // A one-segment loose piece at `at`, held the way V holds.
    template <class V>
    PieceView& LoosePiece(const engine::Vector3& at, V** action = nullptr) {
        Tessorin::Piece model;
        model.localRot = engine::kIdentity;
        PieceView& view = *pieces.CreatePiece(model, false, false);
        view.AddSegment(engine::Vector3(0), {0, 0, 0}, false);
        // Set before the new components are created, as a template does.
        engine::SceneObject& o = view.object();
        o.setActive(false);
        auto& listener = o.addComponent<Tessorin::CursorInteractions>();
        V& grab = o.addComponent<V>();
        grab._cursorInteractions = &listener;
        if constexpr (requires { grab._rigidBody; }) grab._rigidBody = view.rigidBody;
        if constexpr (requires { grab._interactionPoint; }) grab._interactionPoint = &o.createChild("InteractionPoint").transform();
        if constexpr (requires { grab.velocityFactor; }) grab.velocityFactor = 1.0f;
        if constexpr (requires { grab.rotationFactor; }) grab.rotationFactor = engine::kDeg2Rad;
        view._cursorInteractions = &listener;
        view._grabAction = &grab;
        o.setActive(true);
        view.SubscribeToEvents();
        grab.OnGrab.subscribe([this](const Tessorin::InteractionData& d) { events.push_back(Named("grab", d)); });
        grab.OnRelease.subscribe([this](const Tessorin::InteractionData& d) { events.push_back(Named("release", d)); });
        view.PositionPiece(at);
        if (action) *action = &grab;
        return view;
    }

    static std::string Named(const char* what, const Tessorin::InteractionData& d) {
        return std::string(what) + (d.hand == Hand::left ? " left" : " right");
    }

    static platform::Side SideOf(const ControllerRig& c) {
        return c.controller->hand == Hand::left ? platform::Side::Left : platform::Side::Right;
    }
    void Press(const ControllerRig& c, platform::ControllerControl control) { platform->press(SideOf(c), control); }
    void Release(const ControllerRig& c, platform::ControllerControl control) { platform->release(SideOf(c), control); }
    // The controller with its grab point at `at`.
    void MoveTo(const ControllerRig& c, const engine::Vector3& at) { c.point->setPosition(at - c.grabber->transform().localPosition()); }

    void frame(float dt = kDt) {
        platform->update(dt);
        world.step(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};
