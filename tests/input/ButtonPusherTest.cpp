// A tracked index finger pressing a world-space button: hover by its ray, click by a
// pinch or by touching the hovered button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "input/ButtonPusher.h"
#include "input/HoverHelper.h"
#include "interaction/CursorInteractions.h"
#include "tests/input/InputWorld.h"

using namespace test;
using Tessorin::ButtonPusher;
using Tessorin::CursorInteractions;
using Tessorin::InteractionData;

namespace {

// Before the world: its teardown still hovers off.
struct Journal {
    std::vector<std::string> events;
};

// The order of the bases matters: they are destroyed in reverse, so the world goes first and the
// journal is still alive when the button's handlers write a last hover-off into it.
struct PusherWorld : Journal, InputWorld {
    ButtonPusher* pusher = nullptr;
    HoverHelper* hover = nullptr;
    CursorInteractions* button = nullptr;
    engine::BoxCollider* box = nullptr;

    PusherWorld() {
        world.clock().setFixedDeltaTime(kDt);
        sim->useHands();
        // Nothing tells it where the menu is: it looks along +z.
        engine::SceneObject& tip = world.createObject("IndexTip");
        hover = &tip.addComponent<HoverHelper>();
        pusher = &tip.addComponent<ButtonPusher>();
        pusher->Setup(*hover, Hand::right);
        engine::SceneObject& b = world.createObject("Button");
        b.setLayer(world.layers().layer("UIFingerCollider"));
        // The box is 0.01 deep, so its near face is at 0.075, inside the ray's 0.12 reach. The hit
        // distance is therefore expected to be below 0.08, the button's centre.
        b.transform().setPosition({0, 0, 0.08f});
        box = &b.addComponent<engine::BoxCollider>();
        box->setSize({0.04f, 0.04f, 0.01f});
        button = &b.addComponent<CursorInteractions>();
        button->OnHoverOn.subscribe([this](const InteractionData&) { events.push_back("on"); });
        button->OnHoverOff.subscribe([this](const InteractionData&) { events.push_back("off"); });
        button->OnClickDown.subscribe([this](const InteractionData&) { events.push_back("down"); });
        button->OnClickUp.subscribe([this](const InteractionData&) { events.push_back("up"); });
    }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(ButtonPusher, TheRayHoversAButtonAndAPinchClicksIt) {
    PusherWorld w;
    w.frame();
    EXPECT_TRUE(w.pusher->IsHovering());
    EXPECT_LT(w.pusher->GetInteractionDistance(), 0.08f);
    w.frames(2);
    EXPECT_EQ(w.events, (Events{"on"}));  // hover-on once while it stays hovered
    w.sim->pinch(Side::Right, HandFinger::Index);
    w.frame();
    // A second frame with the pinch still held must not add another "down"; the release then gives
    // one "up".
    w.frame();
    w.sim->releasePinch(Side::Right, HandFinger::Index);
    w.frame();
    EXPECT_EQ(w.events, (Events{"on", "down", "up"}));
}

TEST(ButtonPusher, AButtonBeyondTheCastOrAnInactivePusherIsHoveredOff) {
    PusherWorld w;
    w.frame();
    // The near face is now at 0.195, so the ray ends before it.
    w.button->transform().setPosition({0, 0, 0.2f});  // beyond 0.12 m
    w.frame();
    EXPECT_FALSE(w.pusher->IsHovering());
    // Without a hover the interaction point falls back to the origin, so callers must ask
    // IsHovering first to tell it from a real hit.
    EXPECT_EQ(w.pusher->GetInteractionPoint(), engine::Vector3(0.0f));
    w.button->transform().setPosition({0, 0, 0.08f});
    w.frame();
    // Deactivating must release the hovered button; otherwise it would stay highlighted with
    // nothing pointing at it.
    w.pusher->active = false;
    w.frame();
    EXPECT_EQ(w.events, (Events{"on", "off", "on", "off"}));
}

TEST(ButtonPusher, TouchingTheHoveredButtonClicksItAndReleasesItTheNextFrame) {
    PusherWorld w;
    w.frame();
    // Calls the detector's handler directly, so no physics contact is needed. Click and hover-off
    // are raised within this call, before another frame runs.
    w.hover->OnTriggerEntered(*w.box);
    EXPECT_EQ(w.events, (Events{"on", "down", "off"}));
    w.frame();
    // The next frame's ray finds the button again and hovers it on before the pending click is
    // released, hence "on" ahead of "up".
    EXPECT_EQ(w.events, (Events{"on", "down", "off", "on", "up"}));
}

TEST(ButtonPusher, TouchingAButtonTheRayDoesNotHoverClicksNothing) {
    PusherWorld w;
    engine::SceneObject& other = w.world.createObject("Other");
    other.setLayer(w.world.layers().layer("UIFingerCollider"));
    // One metre to the side, while the ray runs along +z. The touch reports a button other than
    // the hovered one, so the journal keeps just the "on" from the frame before.
    other.transform().setPosition({1, 0, 0});
    auto& otherBox = other.addComponent<engine::BoxCollider>();
    other.addComponent<CursorInteractions>();
    w.frame();
    w.hover->OnTriggerEntered(otherBox);
    EXPECT_EQ(w.events, (Events{"on"}));
}
