// A player whose head looks along +z over the grab world; a hand's pull with its wrist
// placed so that the aiming point lies a chosen angle below the line of sight; gathering
// controllers.
#pragma once

#include <cmath>

#include "GrabWorld.h"
#include "core/framework/SceneFinder.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "input/Player.h"
#include "play/CirclePosDistributor.h"
#include "play/HandPullForce.h"
#include "play/PieceVacuum.h"

namespace pullworld {

using engine::Vector3;
using platform::Side;
using Tessorin::HandPullForce;

constexpr float kDeg = 3.14159265f / 180.0f;
const Vector3 kHead(0, 1.6f, 0);

// The play world with a player whose head looks along +z, and the scene registry.
struct PlayerWorld : GrabWorld {
    Player& player = world.createObject("Player").addComponent<Player>();

    PlayerWorld() {
        engine::Transform& head = player.object().createChild("Head").transform();
        head.setPosition(kHead);
        player.cameraRig.head = &head;
        SceneFinder& finder = world.createObject("SceneFinder").addComponent<SceneFinder>();
        finder._player = &player;
        finder._pieceCollection = &pieces;
    }
};

// One hand's pull (the right one unless asked), its wrist 0.3 in front of the head,
// fingers along +z.
struct PullWorld : PlayerWorld {
    HandPullForce& pull = world.createObject("Pull").addComponent<HandPullForce>();
    Side side;

    explicit PullWorld(Hand hand = Hand::right) : side(hand == Hand::left ? Side::Left : Side::Right) {
        state.tutorialModel.setIntroStepsCompleted(true);
        pull.hand = hand;
        pull.Setup();
        platform->useHands();
        frame();
    }
    // Places the wrist so that the aiming point, two palm lengths out along the straight
    // middle finger, lies `elevation` degrees below the head's forward axis.
    void Aim(float elevation, bool palmTowardFace = true) {
        const float aimZ = 0.3f + 2 * 0.092f;
        platform::Pose wrist;
        wrist.position = Vector3(0, kHead.y - aimZ * std::tan(elevation * kDeg), 0.3f);
        // Palm up (the skeleton's palm is its -y side) faces the head above and behind.
        if (palmTowardFace) wrist.rotation = engine::angleAxis(180.0f, engine::Vec3::forward);
        platform->setHandPose(side, wrist);
        frames(3);
    }
    void Curl(float degreesPerJoint) {
        for (auto f : {platform::HandFinger::Index, platform::HandFinger::Middle, platform::HandFinger::Ring})
            platform->setFingerCurl(side, f, degreesPerJoint);
    }
    // A loose piece seen from the head `elevation` degrees below its forward axis.
    PieceView& PieceAt(float elevation, float distance) {
        return LoosePiece<GrabActionFixedJoint>(kHead + distance * Vector3(0, -std::sin(elevation * kDeg), std::cos(elevation * kDeg)));
    }
    float Speed(PieceView& piece) { return engine::magnitude(piece.rigidBody->velocity()); }
    void Stop(PieceView& piece, const Vector3& at) {
        piece.rigidBody->setVelocity(Vector3(0));
        piece.PositionPiece(at);
    }
};

// One vacuum per controller, its ring 0.2 in front of the controller, facing the head;
// both controllers at one place, so their rings coincide.
struct GatherWorld : PlayerWorld {
    Tessorin::PieceVacuum* Vacuum(const ControllerRig& c) {
        c.point->setPosition(Vector3(0.2f, 1.2f, 0.3f));
        Tessorin::PieceVacuum& v = c.controller->object().addComponent<Tessorin::PieceVacuum>();
        v.controller = c.controller;
        v.pieceCollection = &pieces;
        engine::SceneObject& ring = c.controller->object().createChild("Ring");
        ring.transform().setLocalPosition(Vector3(0, 0, 0.2f));
        v.distributor = &ring.addComponent<CirclePosDistributor>();
        return &v;
    }
};

}  // namespace pullworld
