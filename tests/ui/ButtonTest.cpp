// Buttons, toggles and their groups: a fingertip pressing a world-space button on the
// simulated headset, the button's own rules, and the group keeping one toggle on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "input/ButtonPusher.h"
#include "input/HoverHelper.h"
#include "platform/sim/SimulatedPlatform.h"
#include "tests/input/InputWorld.h"
#include "tests/ui/UiWorld.h"
#include "ui/ButtonConfirm.h"
#include "ui/VrInteractable.h"
#include "ui/VrToggle.h"
#include "ui/VrToggleGroup.h"
#include "ui/effects/AudioEffects.h"
#include "ui/effects/TimedEffects.h"

using namespace test;
using engine::World;
using Tessorin::InteractionData;
using Events = std::vector<std::string>;

namespace {

// Before the world: its teardown still hovers off.
struct Journal {
    // Entries keep the order in which they were noted, so a test can check the order within a
    // frame as well as the frame itself.
    std::vector<std::string> events;
    int frameNumber = 0;
    // An entry is the frame number, a space and the event, so a click in the third step reads "3
    // OnClick". Whatever is noted before the first step carries 0.
    void note(const std::string& what) { events.push_back(std::to_string(frameNumber) + " " + what); }
};

// A right fingertip in front of a menu with a single button, with the button's events written to
// the journal and its sounds recorded. Tests drive it through the simulated hand and step(), then
// compare the journal with the expected list.
struct PressWorld : Journal, InputWorld {
    RecordedSounds sounds;
    Tessorin::ButtonPusher* pusher = nullptr;
    // Held by pointer because the button can be built only after the constructor body has made its
    // canvas.
    std::unique_ptr<UiButton> button;
    ScaleEffect* scale = nullptr;

    PressWorld() {
        world.clock().setFixedDeltaTime(kDt);
        // Installed before the button and its audio effects exist, so that their first sounds are
        // already recorded.
        ISoundEffects::Install(world, &sounds);
        sim->useHands();
        // The menu faces the fingertip, which looks along +z at it.
        engine::SceneObject& tip = world.createObject("IndexTip");
        auto& hover = tip.addComponent<HoverHelper>();
        pusher = &tip.addComponent<Tessorin::ButtonPusher>();
        pusher->Setup(hover, Hand::right);
        engine::SceneObject& canvas = world.createObject("Menu");
        engine::Canvas::Create(canvas, {400, 300});
        canvas.transform().setPosition({0, 0, 0.08f});
        button = std::make_unique<UiButton>(world, &canvas.transform(), "Play");
        VrButton& b = *button->button;
        // State changes and clicks go into the same journal, which is how the test can tell that
        // the state changes before OnClick and OnClickUp are heard.
        b.onButtonStateChange.subscribe([this](InteractableState s) { note(std::string(ToString(s))); });
        b.OnClick.subscribe([this] { note("OnClick"); });
        b.OnClickUp.subscribe([this] { note("OnClickUp"); });
        button->object->addComponent<AudioClickEffect>();
        auto& hoverSound = button->object->addComponent<AudioHoverEffect>();
        hoverSound.interactable = &b;
        engine::SceneObject& face = world.createObject("Face", &button->object->transform());
        scale = &face.addComponent<ScaleEffect>();
        scale->interactable = &b;
        scale->targetTransform = &face.transform();
        scale->normal = engine::Vector3(1.f);
        scale->hover = engine::Vector3(1.1f);
        // Pressed looks the same with or without hover, and the value lies below normal while
        // hover lies above it: 0.9 against 1.0 and 1.1.
        scale->clicked = scale->clickedHover = engine::Vector3(0.9f);
    }
    // The destructor body runs before the members are destroyed, so the world lets go of sounds
    // while it still exists. The bases, the journal among them, go after the members.
    ~PressWorld() { ISoundEffects::Install(world, nullptr); }
    // The number rises before the frame runs, so events of the first step are marked 1.
    void step() {
        ++frameNumber;
        InputWorld::frame();
    }
};

}  // namespace

// Two frames pass for each phase. The hover arrives in frame 1, the pinch set before frame 3 is
// seen in frame 3, and the release set before frame 5 is seen in frame 5. Frames 2, 4 and 6 add no
// entry, which shows that a held hover or pinch does not fire again.
TEST(VrButton, AFingertipPressFiresHoverClickDownAndClickUpOnceInFrameOrder) {
    PressWorld w;
    w.step();
    w.step();
    w.sim->pinch(Side::Right, HandFinger::Index);
    w.step();
    w.step();
    w.sim->releasePinch(Side::Right, HandFinger::Index);
    w.step();
    w.step();
    EXPECT_EQ(w.events, (Events{"1 normalHover", "3 clicked", "3 OnClick", "5 normalHover", "5 OnClickUp"}));
    // The second hover sound belongs to the release, when the button goes from clicked back to
    // normalHover.
    EXPECT_EQ(w.sounds.played, (Events{"hover", "click", "hover"}));
    // The face eased to its hover scale after the press.
    for (int i = 0; i < 20; ++i) w.step();
    EXPECT_NEAR(w.scale->targetTransform->localScale().x, 1.1f, 1e-5f);
}

// This test calls the listener directly, without a hand, to check the button's own bookkeeping. A
// second ClickDown before a ClickUp is ignored, so the count stays at 1. The state after the
// release depends on hover: normal without it, normalHover with it.
TEST(VrButton, ClicksOnceUntilReleasedAndEndsAsTheHoverSays) {
    platform::SimulatedPlatform sim;
    World world;
    UiButton b(world, nullptr, "Button");
    int clicks = 0, ups = 0;
    b.button->OnClick.subscribe([&] { ++clicks; });
    b.button->OnClickUp.subscribe([&] { ++ups; });
    world.step(0.02f);
    const InteractionData data;
    b.listener->ClickDown(data);
    b.listener->ClickDown(data);
    EXPECT_EQ(clicks, 1);
    b.listener->ClickUp(data);  // nothing hovers it
    EXPECT_EQ(b.button->interactableState(), InteractableState::normal);
    b.listener->HoverOn(data);
    b.listener->ClickDown(data);
    b.listener->ClickUp(data);
    EXPECT_EQ(b.button->interactableState(), InteractableState::normalHover);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ups, 2);
    // An inactive button ignores everything.
    b.button->active = false;
    // Both counts stand at 2 from the two full clicks before, and must still be 2 after this pair.
    b.listener->ClickDown(data);
    b.listener->ClickUp(data);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ups, 2);
}

namespace {

// Three toggles named A, B and C under one group, with their events in one list. The members are
// built in the order they are declared and depend on it: root needs world, and group needs root.
struct GroupWorld {
    platform::SimulatedPlatform sim;  // the haptics of hover feedback go to its headset
    World world;
    engine::SceneObject& root = world.createObject("Tabs");
    VrToggleGroup& group = root.addComponent<VrToggleGroup>();
    std::vector<VrToggle*> toggles;
    std::vector<Tessorin::CursorInteractions*> listeners;
    Events events;

    explicit GroupWorld(bool allowSwitchOff) {
        // Set before the toggles exist, so they join a group whose rule is already decided.
        group.allowSwitchOff = allowSwitchOff;
        group.OnSelectedChanged.subscribe([this](VrToggle* t) { events.push_back("selected " + t->object().name()); });
        for (const char* name : {"A", "B", "C"}) {
            engine::SceneObject& o = root.createChild(name);
            auto& l = o.addComponent<Tessorin::CursorInteractions>();
            auto& t = o.addComponent<VrToggle>();
            t.cursorInteractions = &l;
            t.toggleGroup = &group;
            // The name is captured by value. It points to a string literal, so it stays valid
            // after the loop, when the events fire.
            t.OnToggle.subscribe([this, name](bool on) { events.push_back(std::string(name) + (on ? " on" : " off")); });
            t.OnToggleByuser.subscribe([this, name](bool on) { events.push_back(std::string(name) + " user " + (on ? "on" : "off")); });
            toggles.push_back(&t);
            listeners.push_back(&l);
        }
        world.step(0.02f);  // the toggles join the group
    }
    // Each bool counts as 0 or 1, so the sum is the number of toggles that are on.
    int onCount() const {
        int n = 0;
        for (const VrToggle* t : toggles) n += t->isOn;
        return n;
    }
};

}  // namespace

// The first call is made by code and the later ones by a click, and the events differ.
// SetActiveToggle reports values alone, while a click also brings the "user" event and the group's
// "selected" event.
TEST(VrToggleGroup, KeepsOneToggleOnAndReportsTheUsersChoice) {
    GroupWorld w(false);
    w.group.SetActiveToggle(0);
    // B and C were off already and still report off: the group tells the others again whether or
    // not their value changed.
    EXPECT_EQ(w.events, (Events{"A on", "B off", "C off"}));
    w.events.clear();
    w.listeners[1]->ClickDown({});
    // The order is part of the check. The clicked toggle goes on first, the others go off in
    // member order, then the user event follows and the group's selection comes last, when the
    // values have settled.
    EXPECT_EQ(w.events, (Events{"B on", "A off", "C off", "B user on", "selected B"}));
    EXPECT_EQ(w.group.GetSelected(), w.toggles[1]);
    // Clicked again while on: it stays on, the others hear off again.
    w.events.clear();
    w.listeners[1]->ClickDown({});
    // There is no "B on" this time, because B did not change its value, yet the user event and the
    // selection are still reported.
    EXPECT_EQ(w.events, (Events{"A off", "C off", "B user on", "selected B"}));
    EXPECT_EQ(w.onCount(), 1);
    // Shown states follow the values: on and hovered is clickedHover.
    w.listeners[1]->HoverOn({});
    w.world.step(0.02f);
    EXPECT_EQ(w.toggles[1]->interactableState(), InteractableState::clickedHover);
    EXPECT_EQ(w.toggles[0]->interactableState(), InteractableState::normal);
}

// With allowSwitchOff a click on the active toggle turns it off, and A and B hear nothing.
TEST(VrToggleGroup, WithSwitchOffTheActiveToggleTurnsOffAndRefreshClearsAll) {
    GroupWorld w(true);
    w.group.SetActiveToggle(2);
    w.events.clear();
    w.listeners[2]->ClickDown({});
    // The group reports "selected C" although C has just gone off. A subscriber that needs to know
    // whether something is selected must ask HasSelection or the toggle's isOn.
    EXPECT_EQ(w.events, (Events{"C off", "C user off", "selected C"}));
    EXPECT_FALSE(w.group.HasSelection());
    w.group.SetActiveToggle(0);
    w.group.Refresh();
    EXPECT_EQ(w.onCount(), 0);
    // Refresh turns the values off but leaves activeToggle on A, so a non-null activeToggle does
    // not mean that a toggle is on.
    EXPECT_EQ(w.group.activeToggle(), w.toggles[0]);
}

// With three toggles the valid indices are 0 to 2, so 3 is the first one past the end and turns
// nothing on. An unknown name is refused too and leaves the earlier choice, C, in place.
TEST(VrToggleGroup, SelectsByIndexAndNameAndRefusesOthers) {
    GroupWorld w(false);
    w.group.SetActiveToggle(3);  // the member count
    EXPECT_EQ(w.onCount(), 0);
    w.group.SetActiveToggle("C");
    EXPECT_EQ(w.group.GetSelected(), w.toggles[2]);
    w.group.SetActiveToggle("nobody");
    EXPECT_EQ(w.group.GetSelected(), w.toggles[2]);
    // An empty group that collects its children does so first.
    World world;
    engine::SceneObject& root = world.createObject("Tabs");
    auto& group = root.addComponent<VrToggleGroup>();
    group.populateFromChildren = true;  // after it was created: it starts empty
    VrToggle& first = root.createChild("X").addComponent<VrToggle>();
    root.createChild("Y").addComponent<VrToggle>();
    // No frame has run since the children were made, so the call itself has to collect them. Index
    // 1 is then Y, the second child.
    group.SetActiveToggle(1);
    EXPECT_EQ(group.toggles().size(), 2u);
    EXPECT_FALSE(first.isOn);
    EXPECT_EQ(group.GetSelected(), group.toggles()[1].get());
}

// With this flag an inactive toggle still passes the hover on to its subscribers, but its shown
// state stays normal and a click does not change isOn.
TEST(VrToggle, AnInactiveToggleWithHoverFeedbackHoversButShowsNormalAndIgnoresClicks) {
    platform::SimulatedPlatform sim;
    World world;
    engine::SceneObject& o = world.createObject("Toggle");
    auto& l = o.addComponent<Tessorin::CursorInteractions>();
    auto& t = o.addComponent<VrToggle>();
    t.cursorInteractions = &l;
    t.active = false;
    t._allowHoverWhileInactive = true;
    world.step(0.02f);
    int hovers = 0;
    t.OnHoverOn.subscribe([&] { ++hovers; });
    InteractionData data;
    data.hand = Hand::left;
    l.HoverOn(data);
    l.ClickDown(data);
    world.step(0.02f);
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(t.interactableState(), InteractableState::normal);
    EXPECT_FALSE(t.isOn);
    // Set with no event, as views mirroring a model do.
    bool heard = false;
    t.OnToggle.subscribe([&](bool) { heard = true; });
    // The second argument turns the events off. The value is taken even though the toggle is
    // inactive, since that blocks clicks and not code.
    t.Set(true, false);
    EXPECT_TRUE(t.isOn);
    EXPECT_FALSE(heard);
}

// The options open when the target is clicked and close on a click elsewhere. Opening and closing
// take time, so the test runs 60 frames (1.2 s) after the first click and 80 frames (1.6 s) after
// the last before it checks the result.
TEST(ButtonConfirm, OpensOnClickAndClosesOnlyWhenAnotherControlIsClicked) {
    platform::SimulatedPlatform sim;
    World world;
    UiButton del(world, nullptr, "Delete");
    UiButton other(world, nullptr, "Other");
    engine::SceneObject& options = world.createObject("Options");
    auto& optionsRect = options.addComponent<engine::RectTransform>();
    // The height starts at 0, so the 60 checked later must come from the opening.
    optionsRect.setSizeDelta({100, 0});
    options.setActive(false);
    auto& confirm = del.object->addComponent<ButtonConfirm>();
    confirm.target = del.button;
    confirm.confirmOptions = &optionsRect;
    confirm.confirmHeight = 60;
    world.step(0.02f);
    del.listener->ClickDown({});
    del.listener->ClickUp({});
    for (int i = 0; i < 60; ++i) world.step(0.02f);
    EXPECT_TRUE(options.activeSelf());
    EXPECT_FLOAT_EQ(optionsRect.size().y, 60.f);
    // The target is inactive while its options are open, so a further click on it is ignored. It
    // becomes active again once they have closed.
    EXPECT_FALSE(del.button->active);
    other.listener->HoverOn({});  // hovering elsewhere keeps it open
    for (int i = 0; i < 5; ++i) world.step(0.02f);
    EXPECT_TRUE(options.activeSelf());
    other.listener->ClickDown({});
    for (int i = 0; i < 80; ++i) world.step(0.02f);
    EXPECT_FALSE(options.activeSelf());
    EXPECT_TRUE(del.button->active);
}

// Unlike VrButton and VrToggle, this control does not let active block input: with the flag false
// it still hovers, clicks and reports its state.
TEST(VrInteractable, HoversAndClicksWhateverItsActiveFlag) {
    World world;
    engine::SceneObject& o = world.createObject("Target");
    // The object is off while it is being wired, so cursorInteractions is already set when the
    // component is enabled. No frame is stepped in this test.
    o.setActive(false);
    auto& l = o.addComponent<Tessorin::CursorInteractions>();
    auto& t = o.addComponent<VrInteractable>();
    t.cursorInteractions = &l;
    t.active = false;
    o.setActive(true);
    int clicks = 0;
    t.OnClick.subscribe([&] { ++clicks; });
    l.HoverOn({});
    EXPECT_EQ(t.interactableState(), InteractableState::normalHover);
    l.ClickDown({});
    l.ClickUp({});
    EXPECT_EQ(clicks, 1);
    // The release returns to normalHover because no HoverOff has come yet.
    EXPECT_EQ(t.interactableState(), InteractableState::normalHover);
    l.HoverOff({});
    EXPECT_EQ(t.interactableState(), InteractableState::normal);
}
