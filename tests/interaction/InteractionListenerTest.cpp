// Hover and click accounting of the listener with several sources at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "interaction/CursorInteractions.h"
#include "interaction/HandHoverInteractions.h"
#include "interaction/IGrabber.h"

using namespace Tessorin;

namespace {

// Does nothing but count the forced removals. It sends no hover-off in return, so a test that
// needs one has to call HoverOff itself. The hand can be changed before the data is built from it.
struct FakeGrabber : IGrabber {
    Hand hand = Hand::right;
    int forcedRemovals = 0;
    engine::Ref<Controller> GetController() const override { return {}; }
    Hand GetHand() const override { return hand; }
    void ForceRemoveHoverAndInterActions() override { ++forcedRemovals; }
    void ReleaseOntoOtherGrabber() override {}
    void ForceRelease() override {}
};

// Members are initialised in the order they are declared, so the world has to stay above the
// listener that is created in it. The four subscriptions capture this and write to events, so a
// fixture must stay where it was built and not be copied or moved.
struct Fixture {
    engine::World world;
    CursorInteractions& listener = world.createObject("Button").addComponent<CursorInteractions>();
    std::vector<std::string> events;

    Fixture() {
        listener.OnHoverOn.subscribe([this](const InteractionData&) { events.push_back("on"); });
        listener.OnHoverOff.subscribe([this](const InteractionData&) { events.push_back("off"); });
        listener.OnClickDown.subscribe([this](const InteractionData&) { events.push_back("down"); });
        listener.OnClickUp.subscribe([this](const InteractionData&) { events.push_back("up"); });
    }
    FakeGrabber& grabber(const char* name) { return world.createObject(name).addComponent<FakeGrabber>(); }
    // Copies the hand as it is now but points at the grabber itself, which is what lets the
    // listener tell two sources with the same hand apart and call back into them.
    static InteractionData by(FakeGrabber& g) {
        InteractionData d;
        d.hand = g.hand;
        d.grabber = &g;
        return d;
    }
    // Leaves the grabber at its default, so this data names no source that could be listed.
    static InteractionData byFinger() { return InteractionData{}; }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(InteractionListener, StaysHoveredUntilTheLastOfTwoGrabbersLeaves) {
    Fixture f;
    FakeGrabber& a = f.grabber("A");
    FakeGrabber& b = f.grabber("B");
    f.listener.HoverOn(Fixture::by(a));
    f.listener.HoverOn(Fixture::by(b));
    // B is still listed after this call, so no "off" is recorded. It is the removal of the last
    // entry further down that fires it.
    f.listener.HoverOff(Fixture::by(a));
    EXPECT_TRUE(f.listener.IsHovered());
    EXPECT_EQ(f.events, (Events{"on", "on"}));
    f.listener.HoverOff(Fixture::by(b));
    EXPECT_FALSE(f.listener.IsHovered());
    EXPECT_EQ(f.events, (Events{"on", "on", "off"}));
}

TEST(InteractionListener, AGrabberIsListedOnceHoweverOftenItHoversOn) {
    Fixture f;
    FakeGrabber& a = f.grabber("A");
    f.listener.HoverOn(Fixture::by(a));
    // The repeat fires "on" again but adds no second entry, so one hover-off is enough to end the
    // hover. A subscriber can therefore see more "on" than "off" events and must not count them as
    // pairs.
    f.listener.HoverOn(Fixture::by(a));
    EXPECT_EQ(f.listener.HoveringGrabberCount(), 1u);
    f.listener.HoverOff(Fixture::by(a));
    EXPECT_EQ(f.events, (Events{"on", "on", "off"}));
    EXPECT_FALSE(f.listener.IsHovered());
}

TEST(InteractionListener, AFingerIsNotCountedSoItsHoverOffEndsHoverOnlyWithNoGrabberListed) {
    Fixture f;
    f.listener.HoverOn(Fixture::byFinger());
    // The list is empty throughout, and a hover-off that leaves it empty fires even though the
    // finger was never in it.
    f.listener.HoverOff(Fixture::byFinger());
    EXPECT_EQ(f.events, (Events{"on", "off"}));

    // A grabber and a finger on the same control: the finger leaving changes nothing,
    // the grabber leaving ends the hover although the finger may still point at it.
    f.events.clear();
    FakeGrabber& a = f.grabber("A");
    f.listener.HoverOn(Fixture::by(a));
    f.listener.HoverOn(Fixture::byFinger());
    f.listener.HoverOff(Fixture::byFinger());
    EXPECT_TRUE(f.listener.IsHovered());
    f.listener.HoverOff(Fixture::by(a));
    EXPECT_FALSE(f.listener.IsHovered());
    // Two hover-ons and two hover-offs were sent since the events were cleared. The missing "off"
    // is the finger's, which came while the grabber was listed.
    EXPECT_EQ(f.events, (Events{"on", "on", "off"}));
}

TEST(InteractionListener, ClicksAreNotPairedAndEachCallKeepsItsData) {
    Fixture f;
    FakeGrabber& a = f.grabber("A");
    // Null until a first interaction arrives, so callers have to check before reading it.
    EXPECT_EQ(f.listener.GetLastInteractionData(), nullptr);
    f.listener.ClickDown(Fixture::by(a));
    f.listener.ClickDown(Fixture::by(a));
    EXPECT_TRUE(f.listener.IsGrabbed());
    // Differs from the two click-downs in its hand and has no grabber, yet it ends the grabbed
    // state: one ClickUp from another source outweighs two ClickDowns.
    InteractionData left;
    left.hand = Hand::left;
    f.listener.ClickUp(left);
    EXPECT_FALSE(f.listener.IsGrabbed());
    EXPECT_EQ(f.events, (Events{"down", "down", "up"}));
    // Asserted rather than expected, because the next line dereferences the pointer. Both
    // click-downs carried the right hand, so finding the left one there shows that the latest
    // call's data replaced theirs.
    ASSERT_NE(f.listener.GetLastInteractionData(), nullptr);
    EXPECT_EQ(f.listener.GetLastInteractionData()->hand, Hand::left);
}

TEST(InteractionListener, ForcedRemovalFiresNothingAndAsksEachHoveringGrabberToLetGo) {
    Fixture f;
    FakeGrabber& a = f.grabber("A");
    FakeGrabber& b = f.grabber("B");
    f.listener.HoverOn(Fixture::by(a));
    f.listener.HoverOn(Fixture::by(b));
    f.listener.ClickDown(Fixture::by(a));
    // Drops the two "on" and the "down" recorded so far, so that anything found below came from
    // the forced removal itself.
    f.events.clear();
    f.listener.ForceRemoveInteractions();
    EXPECT_TRUE(f.events.empty());
    EXPECT_FALSE(f.listener.IsHovered());
    // The click held by A ends without an "up", so a subscriber that tracks presses through the
    // events hears nothing of it.
    EXPECT_FALSE(f.listener.IsGrabbed());
    EXPECT_EQ(f.listener.HoveringGrabberCount(), 0u);
    EXPECT_EQ(a.forcedRemovals, 1);
    EXPECT_EQ(b.forcedRemovals, 1);
    // The grabbers' queued hover-offs find the list empty: each one fires.
    f.listener.HoverOff(Fixture::by(a));
    f.listener.HoverOff(Fixture::by(b));
    EXPECT_EQ(f.events, (Events{"off", "off"}));
}

TEST(InteractionListener, DisablingOrDestroyingItDropsEveryInteraction) {
    Fixture f;
    FakeGrabber& a = f.grabber("A");
    f.listener.HoverOn(Fixture::by(a));
    // Takes effect within the call: the hover is gone and the grabber told before the world steps
    // again.
    f.listener.setEnabled(false);
    EXPECT_FALSE(f.listener.IsHovered());
    EXPECT_EQ(a.forcedRemovals, 1);

    f.listener.setEnabled(true);
    // Hovering again puts the grabber back on the list, without which the destruction below would
    // have nobody to notify.
    f.listener.HoverOn(Fixture::by(a));
    f.listener.object().destroy();
    // Destruction is checked after a step. From here on the fixture's listener reference must not
    // be used, so the check reads the grabber alone: one removal from disabling plus one from
    // destroying makes 2.
    f.world.step(0.02f);
    EXPECT_EQ(a.forcedRemovals, 2);
}

TEST(InteractionListener, AGrabberDestroyedWhileHoveringNoLongerHoldsTheHover) {
    Fixture f;
    FakeGrabber& a = f.grabber("A");
    FakeGrabber& b = f.grabber("B");
    f.listener.HoverOn(Fixture::by(a));
    f.listener.HoverOn(Fixture::by(b));
    // A goes away without sending a hover-off. If its entry still counted, B's leaving would find
    // one grabber left and the listener would stay hovered.
    a.object().destroy();
    f.world.step(0.02f);
    f.listener.HoverOff(Fixture::by(b));
    EXPECT_FALSE(f.listener.IsHovered());
}

TEST(InteractionListener, IsFoundOnTheObjectOrItsNearestAncestor) {
    engine::World world;
    engine::SceneObject& root = world.createObject("Root");
    CursorInteractions& far = root.addComponent<CursorInteractions>();
    engine::SceneObject& mid = root.createChild("Mid");
    CursorInteractions& near = mid.addComponent<CursorInteractions>();
    engine::SceneObject& leaf = mid.createChild("Leaf");
    engine::SceneObject& lone = world.createObject("Lone");
    // The leaf has no listener of its own, and the walk upwards stops at the middle object, so the
    // root's listener is not reached. An object's own listener counts first, and a chain without
    // one gives null.
    EXPECT_EQ(InteractionListener::Find(leaf), &near);
    EXPECT_EQ(InteractionListener::Find(root), &far);
    EXPECT_EQ(InteractionListener::Find(lone), nullptr);
}

// A grabber's body moving through a hand-hover volume hovers its listener on entry and
// off on exit; a body without a grabber is ignored.
TEST(HandHoverInteractions, AGrabberBodyInsideTheVolumeHoversTheListener) {
    engine::World world;
    // Equal to the time passed to each step below, so one call advances physics by one fixed step.
    world.clock().setFixedDeltaTime(0.02f);
    engine::Physics::of(world).setGravity({0, 0, 0});
    engine::SceneObject& volume = world.createObject("Volume");
    CursorInteractions& listener = volume.addComponent<CursorInteractions>();
    volume.addComponent<engine::SphereCollider>().setRadius(0.05f);
    volume.getComponent<engine::SphereCollider>()->setTrigger(true);
    volume.addComponent<HandHoverInteractions>();
    int on = 0, off = 0;
    // Starts as the opposite of the grabber's hand, so the later check can pass only if the event
    // delivered the right one.
    Hand hand = Hand::left;
    listener.OnHoverOn.subscribe([&](const InteractionData& d) {
        ++on;
        hand = d.hand;
    });
    listener.OnHoverOff.subscribe([&](const InteractionData&) { ++off; });

    engine::SceneObject& hand1 = world.createObject("Hand");
    hand1.transform().setPosition({1, 0, 0});
    hand1.addComponent<engine::Rigidbody>().setKinematic(true);
    FakeGrabber& grabber = hand1.addComponent<FakeGrabber>();
    grabber.hand = Hand::right;
    // The collider sits on a child while the body and the grabber are on its parent, so the volume
    // has to get from the touching collider to the grabber above it.
    engine::SceneObject& tip = hand1.createChild("Tip");
    tip.addComponent<engine::SphereCollider>().setRadius(0.01f);

    engine::SceneObject& stray = world.createObject("Stray");
    stray.transform().setPosition({-1, 0, 0});
    stray.addComponent<engine::Rigidbody>().setKinematic(true);
    stray.addComponent<engine::SphereCollider>().setRadius(0.01f);

    // Both bodies are 1 away from a volume of radius 0.05, so this step sets a starting point
    // outside it.
    world.step(0.02f);
    EXPECT_EQ(on, 0);
    hand1.transform().setPosition({0, 0, 0});
    // At 0.01 from the centre the stray body is well inside the volume too. The count of 1 below
    // therefore shows that it was passed over, not that it missed.
    stray.transform().setPosition({0, 0.01f, 0});
    world.step(0.02f);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(hand, Hand::right);
    EXPECT_TRUE(listener.IsHovered());
    // The stray body stays inside, and the hover still has to end with the grabber's exit.
    hand1.transform().setPosition({1, 0, 0});
    world.step(0.02f);
    EXPECT_EQ(off, 1);
    EXPECT_FALSE(listener.IsHovered());
}
