// The grab action's base: hand-overs, releases only from the holding grabber and with
// focus, and the piece view following its events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayWorld.h"
#include "core/state/State.h"
#include "input/Controller.h"
#include "interaction/IGrabber.h"
#include "play/GrabAction.h"

namespace {

// Stands in for a real way of holding: it logs the two hooks the base calls, so tests can tell the
// work of a release from the event that announces it.
struct Hold : GrabAction {
    std::vector<std::string> calls;
    void DoGrab(const Tessorin::InteractionData&) override { calls.push_back("grab"); }
    void DoRelease(const Tessorin::InteractionData&) override { calls.push_back("release"); }
};

// A grabber that does nothing but count, so a hand-over can be told from a forced release.
struct Grabber : Tessorin::IGrabber {
    Tessorin::Controller* controller = nullptr;
    Hand hand = Hand::left;
    engine::Ref<Tessorin::Controller> GetController() const override { return controller; }
    Hand GetHand() const override { return hand; }
    int handedOver = 0, released = 0;
    void ForceRemoveHoverAndInterActions() override {}
    void ReleaseOntoOtherGrabber() override { ++handedOver; }
    void ForceRelease() override { ++released; }
};

// Outlives the world: a piece still held when the world ends is let go on its way out.
struct Events {
    std::vector<std::string> events;
};

// The order of the bases matters: they are destroyed in reverse, so the world goes first and a
// release fired on its way out can still be written to the events list.
struct Hands : Events, PlayWorld {
    State& state = world.services().get<State>();  // State::instance()
    Hold* hold;
    Tessorin::InteractionData left, right;
    // Logs each event with its hand, so one list shows both the order of grabs and releases and
    // who made them. The one step lets the new components start before a test uses them.
    Hands() {
        hold = &world.createObject("Piece").addComponent<Hold>();
        hold->OnGrab.subscribe([this](const Tessorin::InteractionData& d) { events.push_back(d.hand == Hand::left ? "grab left" : "grab right"); });
        hold->OnRelease.subscribe([this](const Tessorin::InteractionData& d) { events.push_back(d.hand == Hand::left ? "release left" : "release right"); });
        left = hand("Left", Hand::left);
        right = hand("Right", Hand::right);
        world.step(1.0f / 60);
    }
    // Builds a controller and a grabber on one object and returns interaction data that points at
    // both, as a real grab would carry it. The world owns the components, so the pointers hold
    // while it lives.
    Tessorin::InteractionData hand(const char* name, Hand h) {
        engine::SceneObject& o = world.createObject(name);
        auto& c = o.addComponent<Tessorin::Controller>();
        c.hand = h;
        auto& g = o.addComponent<Grabber>();
        g.controller = &c;
        g.hand = h;
        Tessorin::InteractionData d;
        d.hand = h;
        d.grabber = &g;
        d.controller = &c;
        return d;
    }
};

// The hand-over clears the left controller's flag and sets the right one's, yet the list has no
// "release left", so listeners see one unbroken hold.
TEST(GrabAction, ASecondHandTakesThePieceOverWithoutARelease) {
    Hands h;
    h.hold->Grab(h.left);
    h.hold->Grab(h.right);
    EXPECT_FALSE(h.left.controller->IsGrabbingPiece());
    EXPECT_TRUE(h.right.controller->IsGrabbingPiece());
    h.hold->Release(h.left, true);  // the hand that lost it lets go: nothing
    EXPECT_TRUE(h.hold->IsGrabbed());
    h.hold->Release(h.right, true);
    EXPECT_FALSE(h.hold->IsGrabbed());
    EXPECT_FALSE(h.right.controller->IsGrabbingPiece());
    EXPECT_EQ(h.events, (std::vector<std::string>{"grab left", "grab right", "release right"}));
}

// The grab is repeated with the same grabber, which must not be told to give the piece up to
// itself. The count goes to 1 when the other hand takes over.
TEST(GrabAction, TheHoldingGrabberClickingAgainIsNoHandOver) {
    Hands h;
    h.hold->Grab(h.left);
    h.hold->Grab(h.left);
    auto* grabber = static_cast<Grabber*>(h.left.grabber.get());
    EXPECT_EQ(grabber->handedOver, 0);
    EXPECT_TRUE(h.hold->IsGrabbed());
    EXPECT_TRUE(h.left.controller->IsGrabbingPiece());
    h.hold->Grab(h.right);
    EXPECT_EQ(grabber->handedOver, 1);
}

// Both the normal and the forced release are ignored while focus is away. The return of focus then
// lets the piece go by itself, once, with the left hand's data.
TEST(GrabAction, NoReleaseWithoutFocusAndTheHeldPieceGoesWhenFocusReturns) {
    Hands h;
    h.hold->Grab(h.left);
    h.state.gameState.setHasFocus(false);
    h.hold->Release(h.left, true);
    h.hold->ForceRelease(true);
    EXPECT_TRUE(h.hold->IsGrabbed());
    h.state.gameState.setHasFocus(true);
    EXPECT_FALSE(h.hold->IsGrabbed());
    EXPECT_EQ(h.events, (std::vector<std::string>{"grab left", "release left"}));
}

TEST(GrabAction, AForcedReleaseUsesTheLastGrabAndAnUnheldPieceHasNothingToRelease) {
    Hands h;
    h.hold->ForceRelease(true);
    EXPECT_TRUE(h.events.empty());
    h.hold->Grab(h.right);
    // The argument decides whether OnRelease fires. The release itself still happens: DoRelease is
    // logged and the piece is no longer held.
    h.hold->ForceRelease(false);
    EXPECT_FALSE(h.hold->IsGrabbed());
    EXPECT_EQ(h.hold->calls, (std::vector<std::string>{"grab", "release"}));
    EXPECT_EQ(h.events, std::vector<std::string>{"grab right"});  // asked not to fire
}

}  // namespace

#include "core/base/Globals.h"
#include "core/puzzle/Piece.h"
#include "play/PieceCollection.h"

namespace {

// Joins a real piece view to the logging grab action and follows one grab and release through to
// the snap, the vibration and the time stamp.
TEST(GrabAction, APieceGrabbedAndLetGoByAControllerSnapsWithATapAndATimeStamp) {
    Hands h;
    PieceCollection& pieces = h.world.createObject("Pieces").addComponent<PieceCollection>();
    pieces._grid = h.grid;
    pieces._worldPiecesParent = &h.world.createObject("Loose").transform();
    h.grid->AddCellAtCoordinate({0, 0, 0}, false);
    Tessorin::Piece model;
    model.localRot = engine::kIdentity;
    PieceView* view = pieces.CreatePiece(model, false, false);
    view->AddSegment(engine::Vector3(0), {0, 0, 0}, false);
    // The view's grab action has to be set before it subscribes, since the subscription is what
    // makes the view follow the grab and release events.
    view->_grabAction = h.hold;
    view->SubscribeToEvents();

    h.hold->Grab(h.right);
    EXPECT_TRUE(view->grabbed());
    EXPECT_TRUE(view->IsHeld());
    EXPECT_FLOAT_EQ(view->colliderSize(), 0.6f);
    // Moves the clock on by a second, so a real time stamp can be told from one that was never
    // set.
    for (int i = 0; i < 10; ++i) h.world.step(0.1f);
    // Leaves the piece 5 mm off the cell, so the release has to pull it in rather than find it
    // already in place.
    view->transform().setPosition(h.grid->transform().position() + engine::Vector3(0.005f, 0, 0));
    const auto& vibrations = h.platform->recorded().vibrations;
    h.hold->Release(h.right, true);
    EXPECT_TRUE(view->onGrid());
    ASSERT_EQ(vibrations.size(), 1u);  // the hard tap's first value, on the right controller
    EXPECT_EQ(vibrations[0].side, platform::Side::Right);
    // No step runs after the release, so the clock still shows the moment of the snap and the two
    // times can be compared directly.
    EXPECT_FLOAT_EQ(h.right.controller->lastPlacedPieceOnGridTimeStamp, h.world.clock().unscaledTime());
    EXPECT_GT(h.right.controller->lastPlacedPieceOnGridTimeStamp, 0.5f);
}

}  // namespace
