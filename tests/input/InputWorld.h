// A small world for the input tests on a simulated headset the fixture owns: the hand
// tracking facade with its provider and skeletons, the input sources and facade. frame()
// advances the headset and then the world, as the game's frame driver does.
#pragma once

#include "core/state/ScriptDefine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "input/HandDataProviderOVR.h"
#include "input/HandSkeletonBones.h"
#include "input/HandTracking.h"
#include "input/InputManager.h"
#include "platform/sim/SimulatedPlatform.h"

namespace test {

using platform::HandFinger;
using platform::Side;

struct InputWorld {
    static constexpr float kDt = 0.02f;

    platform::SimulatedPlatform sim;  // before the world: the world's teardown still reads it
    engine::World world;
    engine::SceneObject& rig = world.createObject("Rig");
    HandTracking& tracking = world.createObject("HandTracking").addComponent<HandTracking>();
    HandDataProviderOVR& provider = tracking.object().addComponent<HandDataProviderOVR>();
    Tessorin::InputManager& input = world.createObject("InputManager").addComponent<Tessorin::InputManager>();

    explicit InputWorld(platform::HeadsetConfig config = {}, bool mockVR = false) : sim(std::move(config)) {
        ScriptDefine::SetMockVR(mockVR);
        tracking._handDataOvr = &provider;
        for (Hand hand : {Hand::left, Hand::right}) {
            HandSkeletonBones& s = rig.createChild(hand == Hand::left ? "Left" : "Right").addComponent<HandSkeletonBones>();
            s.hand = hand;
            (hand == Hand::left ? provider._ovrSkeletonLeft : provider._ovrSkeletonRight) = &s;
        }
        engine::SceneObject& sources = world.createObject("Sources");
        input._oculusHandInput = &sources.addComponent<OculusHandInput>();
        input._mockInput = &sources.addComponent<MockInput>();
        input._oculusHandInput->setEnabled(false);
        input._mockInput->setEnabled(false);
        input.Setup();
    }

    void frame() {
        sim->update(kDt);
        world.step(kDt);
    }
    // A frame in two halves, for queries made inside it (the headset's sample is taken,
    // the world's frame not yet run; edges that last the frame are visible here).
    void sample() { sim->update(kDt); }
    void step() { world.step(kDt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

}  // namespace test
