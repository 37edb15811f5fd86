// The player's two hands: per hand the root of everything that belongs to it, its
// controller and the hand-pull and piece-spin components the rig enables and sets up.
#pragma once

#include "core/framework/SetupableBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "input/CameraRig.h"
#include "input/Controller.h"

struct HandFunctions {
    TransformRef handRoot;
    Hand hand = Hand::left;
    engine::Ref<Tessorin::Controller> controller;
    engine::Ref<engine::Behaviour> pieceVacuum;       // enabled by the rig's set-up
    engine::Ref<SetupableBehaviour> pieceRotation;    // set up by the rig's set-up
};

class Hands : public engine::Behaviour {
public:
    HandFunctions left, right;
    CameraRig _rig;

    // Keeps the rig and hangs both hands on it, left first.
    void Setup(const CameraRig& rig);
    void SetupHand(HandFunctions& functions);
    // Moves the hand's root under the rig's anchor of that hand with a reset local pose.
    void ParentHand(HandFunctions& functions);
    HandFunctions& GetHand(Hand hand) { return hand == Hand::right ? right : left; }
};
