// The four-valued state of a control, the focused control and the merged group states.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "interaction/GroupInteractable.h"

using namespace Tessorin;

namespace {
// Adds nothing to the base; it only gives the tests a control of their own to create.
struct Control : Interactable {};
using S = InteractableState;
}  // namespace

TEST(Interactable, EnteringClickedFocusesTheControlUnlessAHandlerMovesItOn) {
    engine::World world;
    Control& a = world.createObject("A").addComponent<Control>();
    Control& b = world.createObject("B").addComponent<Control>();
    std::vector<S> seen;
    a.onButtonStateChange.subscribe([&](S s) { seen.push_back(s); });

    // The control is already normal, and setting the state it has raises no event.
    a.interactableState(S::normal);
    EXPECT_TRUE(seen.empty());
    a.interactableState(S::clicked);
    EXPECT_EQ(Interactable::focusedInteractable(), &a);

    // The handler changes the state again from inside the change to clicked. Focus is settled
    // after the handlers have run, and by then B is no longer clicked, so A keeps it.
    b.onButtonStateChange.subscribe([&](S s) {
        if (s == S::clicked) b.interactableState(S::clickedHover);
    });
    b.interactableState(S::clicked);
    EXPECT_EQ(Interactable::focusedInteractable(), &a);
    EXPECT_EQ(b.interactableState(), S::clickedHover);
    EXPECT_EQ(seen, (std::vector<S>{S::clicked}));

    // The step carries out the destruction. The focus is shared by all controls and must not go on
    // pointing at one that is gone.
    a.object().destroy();
    world.step(0.02f);
    EXPECT_EQ(Interactable::focusedInteractable(), nullptr);
}

TEST(GroupInteractable, MergesMemberStatesByItsMethod) {
    engine::World world;
    Control& a = world.createObject("A").addComponent<Control>();
    Control& b = world.createObject("B").addComponent<Control>();
    GroupInteractable& copy = world.createObject("Copy").addComponent<GroupInteractable>();
    GroupInteractable& hover = world.createObject("Hover").addComponent<GroupInteractable>();
    // Both groups watch the same two members, so any difference in their results comes from the
    // method alone.
    copy._interactables = {&a, &b};
    hover._interactables = {&a, &b};
    hover._method = GroupInteractable::Method::prioritizeHover;
    world.step(0.02f);  // the groups subscribe when they start

    // A stays hovered while B goes through clicked and back to normal, which makes B's normal the
    // last change.
    a.interactableState(S::normalHover);
    b.interactableState(S::clicked);
    b.interactableState(S::normal);
    // The last change of any member wins, though A is still hovered.
    EXPECT_EQ(copy.interactableState(), S::normal);
    EXPECT_EQ(hover.interactableState(), S::normalHover);
    EXPECT_TRUE(hover.AnyInteractableInteracted());

    b.interactableState(S::clicked);
    EXPECT_EQ(hover.interactableState(), S::normalHover);  // never clicked this way
    // With no member hovered any more, the hover group has nothing to prefer and falls back to
    // normal.
    a.interactableState(S::normal);
    b.interactableState(S::normal);
    EXPECT_EQ(hover.interactableState(), S::normal);
}
