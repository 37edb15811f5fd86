// The tracked hand's colours by what it does: each material value reaches the theme's
// value for the hand's state, gliding there at the theme's pace; the fingertips set the
// view up; the bad-tracking indicator shows while tracking is bad.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PullWorld.h"
#include "core/models/ColorTheme.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "input/FingerTips.h"
#include "play/FingerGrabber.h"
#include "play/HandStateView.h"

namespace {

using engine::Color;
using namespace pullworld;

// Every value apart, so each property shows which one it took.
ColorTheme Theme() {
    ColorTheme t;
    // The pace is multiplied by the frame time to give the share of the way covered in a frame:
    // 1000 / 60 is about 16.7, far past a full step, so tests that keep this pace can compare
    // right after a frame. The gliding test lowers it.
    t.lerpDamp = 1000.0f;  // a frame reaches the target
    t.defaultColor = {0.9f, 0.9f, 0.9f, 1};
    t.lowConfidenceColor = {1, 0.2f, 0.2f, 1};
    t.systemGestureColor = {0.2f, 0.4f, 1, 1};
    t.indexOverUiColor = {0.3f, 0.8f, 1, 1};
    t.defaultLineColor = {0.5f, 0.5f, 0.5f, 1};
    t.fresnelPower = 3.0f;
    // Blends, alphas and widths lie at least 0.01 apart, far more than the 1e-6 tolerance of the
    // checks, so a property that took a neighbouring entry fails. Keep new values distinct as
    // well.
    t.defaultBlend = 0.11f, t.hoveringBlend = 0.12f, t.grabbingBlend = 0.13f;
    t.defaultAlphaBlend = 0.21f, t.hoveringAlphaBlend = 0.22f, t.grabbingAlphaBlend = 0.23f, t.overUiAlphaBlend = 0.24f;
    t.defaultAlpha = 0.31f, t.overUiAlpha = 0.32f, t.lowConfidenceAlpha = 0.33f;
    t.defaultWidth = 0.41f, t.grabbingWidth = 0.42f, t.defaultWidthOverlay = 0.43f, t.grabbingWidthOverlay = 0.44f;
    return t;
}

// Compares all four channels, alpha included, so a transparent black outline does not pass for an
// opaque one.
bool Near(const Color& a, const Color& b) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > 1e-6f) return false;
    return true;
}

// Neither colour occurs in the theme and the two differ from each other, so a match shows that the
// view took the colour from that very piece.
const Color kPieceColor{0.1f, 0.7f, 0.3f, 1};
const Color kCandidateColor{0.8f, 0.5f, 0.1f, 1};

// The right hand's view as the rig builds it: on the hand model's renderer, set up by the
// hand's fingertips with the state's colour themes.
struct ViewWorld : PullWorld {
    // Refers to the theme object held by the state's ActiveTheme, not to a copy, so a test that
    // changes a field here changes what the view reads from the next frame on. Replacing
    // ActiveTheme would leave this reference behind.
    ColorTheme& theme;
    engine::MeshRenderer& renderer = world.createObject("HandModel").addComponent<engine::MeshRenderer>();
    Tessorin::FingerGrabber& grabber = world.createObject("FingerGrabber").addComponent<Tessorin::FingerGrabber>();
    FingerTips* tips = nullptr;
    HandStateView* view = nullptr;

    // The theme is installed in the initializer list because a reference member must be bound
    // there; the state belongs to the base and already exists by then.
    ViewWorld() : theme(*(state.colorThemeModel.ActiveTheme = std::make_shared<ColorTheme>(Theme()))) {
        // An empty builder is enough, since the tests look only at whether the indicator is
        // active. The name must match the one given to the fingertips below.
        world.templates().add("BadTracking", [](engine::SceneObject&) {});
        // With the disclaimer still pending the index finger would take indexOverUiColor in each
        // test; one case below switches this back to see just that.
        state.gameState.setShownHandTrackingDisclaimer(true);
        state.settings.handSmoothing.Set(false, true);  // the floor of 0.5
        renderer.setSharedMaterial(std::make_shared<engine::Material>("Hand", "Hand"));
        grabber.setEnabled(false);  // reports the piece a test names, nothing else
        view = &renderer.object().addComponent<HandStateView>();
        view->_hand = Hand::right;
        view->_renderer = &renderer;
        view->_controller = right.controller;
        view->_fingerGrabber = &grabber;
        view->_handPullForce = &pull;
        engine::SceneObject& hand = world.createObject("RightFingerTips");
        hand.setActive(false);  // its settings first, as the scene has them
        tips = &hand.addComponent<FingerTips>();
        tips->hand = Hand::right;
        tips->middleOfPalm = &hand.createChild("Palm").transform();
        tips->_badTrackingIndicator = "BadTracking";
        tips->_handStateView = view;
        tips->_pullForce = &pull;
        // View and fingertips point at each other, so both links have to be in place before the
        // object is activated.
        view->_fingerTips = tips;
        hand.setActive(true);
        // One frame lets the fingertips set up the view and, at the theme's fast pace, brings the
        // material to its resting look. Tests therefore start from a settled hand.
        frame();
    }
    engine::Material& mat() { return *renderer.material(); }
    float f(const char* name) { return mat().getFloat(name); }
    Color c(const char* name) { return mat().getColor(name); }
    // Thumb, index and hand confidence low: the mean lands exactly on the 0.5 floor.
    void LoseConfidence() {
        // The other three fingers keep their confidence. The change is given 25 frames, about 0.4
        // s, to take effect before a test reads anything.
        platform->setHandConfidence(side, platform::TrackingConfidence::Low);
        platform->setFingerConfidence(side, platform::HandFinger::Thumb, platform::TrackingConfidence::Low);
        platform->setFingerConfidence(side, platform::HandFinger::Index, platform::TrackingConfidence::Low);
        frames(25);
    }
};

// No frame is run here: what is checked is what the constructor's single frame left on the
// material.
TEST(HandStateView, TheFingertipsSetItUpAndTheHandTakesTheThemesLookAtOnce) {
    ViewWorld w;
    EXPECT_TRUE(w.view->IsSetup());
    EXPECT_TRUE(Near(w.c("_HandColor"), w.theme.defaultColor));
    EXPECT_FLOAT_EQ(w.f("_Alpha"), w.theme.defaultAlpha);
    EXPECT_FLOAT_EQ(w.f("_FresnelPower"), w.theme.fresnelPower);
    EXPECT_TRUE(Near(w.c("_IndexColor"), w.theme.defaultColor));
    EXPECT_TRUE(Near(w.c("_OutlineColor"), w.theme.defaultLineColor));
    EXPECT_FLOAT_EQ(w.f("_OutlineWidth"), w.theme.defaultWidth);
    EXPECT_FLOAT_EQ(w.f("_Inflation"), 0.0f);
}

TEST(HandStateView, EachStateColoursItsFingers) {
    // Exactly one of color and value is filled. The loop at the end takes color if it is set and
    // otherwise calls value, which would throw if both were empty.
    struct Check {
        const char* property;
        std::function<Color(const ColorTheme&)> color;  // or
        std::function<float(const ColorTheme&)> value;
    };
    // Holding a member pointer instead of a value means the expectation is read from the theme of
    // the case's own world at the time of the check.
    auto col = [](Color ColorTheme::*m) { return Check{nullptr, [m](const ColorTheme& t) { return t.*m; }, {}}; };
    auto val = [](float ColorTheme::*m) { return Check{nullptr, {}, [m](const ColorTheme& t) { return t.*m; }}; };
    // For expectations that do not come from the theme, such as a piece's colour or a plain zero.
    auto fixedColor = [](Color c) { return Check{nullptr, [c](const ColorTheme&) { return c; }, {}}; };
    auto fixedValue = [](float v) { return Check{nullptr, {}, [v](const ColorTheme&) { return v; }}; };
    // Takes the check by value and names its property, which the helpers above leave null.
    auto on = [](const char* property, Check check) {
        check.property = property;
        return check;
    };
    struct Case {
        const char* what;
        std::function<void(ViewWorld&)> arrange;
        std::vector<Check> expected;
    } cases[] = {
        {"confidence exactly at the floor counts as bad tracking",
         [](ViewWorld& w) { w.LoseConfidence(); },
         {on("_HandColor", col(&ColorTheme::lowConfidenceColor)), on("_Alpha", val(&ColorTheme::lowConfidenceAlpha)),
          on("_ThumbColorBlend", val(&ColorTheme::defaultBlend)), on("_OutlineColor", col(&ColorTheme::defaultLineColor))}},
        {"bad tracking with hidden hands: no hand and no outline",
         [](ViewWorld& w) {
             // Set before confidence drops, so the whole loss plays out with hiding on. The hand
             // colour then stays at the default instead of turning to the low confidence one.
             w.state.settings.hideHandsWhenTrackingLost.Set(true, true);
             w.LoseConfidence();
         },
         {on("_HandColor", col(&ColorTheme::defaultColor)), on("_Alpha", fixedValue(0.0f)),
          on("_OutlineColor", fixedColor(Color{0, 0, 0, 0}))}},
        {"the fingers near a piece show its colour",
         [](ViewWorld& w) {
             // The disabled grabber does not overwrite closestPiece, so the piece named here
             // stays. Only thumb and index take its colour; the middle finger is checked to keep
             // the default.
             PieceView& piece = w.PieceAt(60, 0.5f);
             piece.setColor(kPieceColor);
             w.grabber.closestPiece = &piece;
             w.frame();
         },
         {on("_ThumbColor", fixedColor(kPieceColor)), on("_ThumbColorBlend", val(&ColorTheme::hoveringBlend)),
          on("_ThumbAlphaBlend", val(&ColorTheme::hoveringAlphaBlend)), on("_IndexColor", fixedColor(kPieceColor)),
          on("_IndexColorBlend", val(&ColorTheme::hoveringBlend)), on("_IndexAlphaBlend", val(&ColorTheme::hoveringAlphaBlend)),
          on("_MiddleColor", col(&ColorTheme::defaultColor))}},
        {"holding a piece",
         [](ViewWorld& w) {
             // Only the controller's flag is set; no piece is really held. Fingers and outline
             // change while the overall alpha stays at its default, unlike with the puzzle below.
             w.right.controller->SetGrabbingPiece(true);
             w.frame();
         },
         {on("_ThumbColorBlend", val(&ColorTheme::grabbingBlend)), on("_IndexAlphaBlend", val(&ColorTheme::grabbingAlphaBlend)),
          on("_OutlineWidth", val(&ColorTheme::grabbingWidth)), on("_Alpha", val(&ColorTheme::defaultAlpha))}},
        {"holding the puzzle dims the hand",
         [](ViewWorld& w) {
             // In this theme the two alphas are 0.32 and 0.31, so the check tells which entry was
             // used, not that the hand looks fainter.
             w.right.controller->SetGrabbingPuzzle(true);
             w.frame();
         },
         {on("_Alpha", val(&ColorTheme::overUiAlpha))}},
        {"the disclaimer not yet shown marks the index finger",
         [](ViewWorld& w) {
             w.state.gameState.setShownHandTrackingDisclaimer(false);
             w.frame();
         },
         {on("_IndexColor", col(&ColorTheme::indexOverUiColor))}},
        {"an open palm aimed at a piece shows it on the middle finger",
         [](ViewWorld& w) {
             // The piece sits 15 degrees from both the aiming ray and the line of sight, which
             // makes it the pull candidate. It is coloured before aiming because the material is
             // read right after Aim. The expected pair is mixed: the hovering blend for colour,
             // the grabbing one for alpha.
             w.PieceAt(15, 1.0f).setColor(kCandidateColor);
             w.Aim(30);
         },
         {on("_MiddleColor", fixedColor(kCandidateColor)), on("_MiddleColorBlend", val(&ColorTheme::hoveringBlend)),
          on("_MiddleAlphaBlend", val(&ColorTheme::grabbingAlphaBlend))}},
        {"a system gesture outlines the hand",
         [](ViewWorld& w) {
             w.platform->setSystemGesture(w.side, true);
             w.frames(2);
         },
         {on("_OutlineColor", col(&ColorTheme::systemGestureColor))}},
        {"passthrough, no hand style: neither fill nor outline",
         [](ViewWorld& w) {
             // In passthrough the style picks the look: 0 gives alpha 0 and width 0, 1 gives alpha
             // 0 and width 0.41, 2 gives alpha 0.31 and the overlay width 0.43. The inflation of
             // 0.0012 goes with the two styles that have no fill.
             w.state.settings.passthrough.Set(true, true);
             w.state.settings.handStyle.Set(0, true);
             w.frame();
         },
         {on("_Alpha", fixedValue(0.0f)), on("_OutlineWidth", fixedValue(0.0f)), on("_Inflation", fixedValue(0.0012f))}},
        {"passthrough, outline style: the outline only",
         [](ViewWorld& w) {
             w.state.settings.passthrough.Set(true, true);
             w.state.settings.handStyle.Set(1, true);
             w.frame();
         },
         {on("_Alpha", fixedValue(0.0f)), on("_OutlineWidth", val(&ColorTheme::defaultWidth)), on("_Inflation", fixedValue(0.0012f))}},
        {"passthrough, overlay style: fill and overlay outline, no inflation",
         [](ViewWorld& w) {
             w.state.settings.passthrough.Set(true, true);
             w.state.settings.handStyle.Set(2, true);
             w.frame();
         },
         {on("_Alpha", val(&ColorTheme::defaultAlpha)), on("_OutlineWidth", val(&ColorTheme::defaultWidthOverlay)),
          on("_Inflation", fixedValue(0.0f))}},
    };
    // A new world for each case keeps settings, flags and pieces of one case out of the next.
    for (const Case& c : cases) {
        ViewWorld w;
        c.arrange(w);
        for (const Check& e : c.expected) {
            if (e.color) EXPECT_TRUE(Near(w.c(e.property), e.color(w.theme))) << c.what << ": " << e.property;
            else EXPECT_NEAR(w.f(e.property), e.value(w.theme), 1e-6f) << c.what << ": " << e.property;
        }
    }
}

TEST(HandStateView, TheBadTrackingIndicatorShowsWhileTrackingIsBadUnlessHandsHide) {
    for (bool hide : {false, true}) {
        ViewWorld w;
        engine::SceneObject* indicator = w.tips->badTrackingIndicator();
        ASSERT_NE(indicator, nullptr);
        // Chosen before tracking is lost, because the setting decides whether the loss brings up
        // the indicator at all.
        w.state.settings.hideHandsWhenTrackingLost.Set(hide, true);
        EXPECT_FALSE(indicator->activeSelf());
        w.LoseConfidence();
        EXPECT_EQ(indicator->activeSelf(), !hide) << hide;  // hidden hands leave it as it was
        if (!hide) {
            // All three confidences that LoseConfidence lowered are raised again, with the same 25
            // frames to settle. With hidden hands the indicator never came up, so there is nothing
            // to see go away.
            w.platform->setHandConfidence(w.side, platform::TrackingConfidence::High);
            w.platform->setFingerConfidence(w.side, platform::HandFinger::Thumb, platform::TrackingConfidence::High);
            w.platform->setFingerConfidence(w.side, platform::HandFinger::Index, platform::TrackingConfidence::High);
            w.frames(25);
            EXPECT_FALSE(indicator->activeSelf());
        }
    }
}

TEST(HandStateView, ValuesGlideAtTheThemesPaceAndRestWhileTrackingIsOff) {
    ViewWorld w;
    w.theme.lerpDamp = 6.0f;  // a tenth of the way each frame of 1/60 s
    // The constructor left these at their targets, so they are moved off to make a single step
    // measurable: alpha goes from 0 to 0.1 * 0.31 = 0.031, the outline's red from 0 to 0.2 * 0.5 =
    // 0.1, and inflation drops from 1 straight to 0.
    w.mat().setFloat("_Alpha", 0.0f);
    w.mat().setColor("_OutlineColor", Color{0, 0, 0, 0});
    w.mat().setFloat("_Inflation", 1.0f);
    w.frame();
    EXPECT_NEAR(w.f("_Alpha"), 0.1f * w.theme.defaultAlpha, 1e-5f);
    EXPECT_NEAR(w.c("_OutlineColor").r, 0.2f * w.theme.defaultLineColor.r, 1e-5f);  // twice the pace
    EXPECT_FLOAT_EQ(w.f("_Inflation"), 0.0f);  // at once

    w.platform->useControllers();
    w.frame();
    // Sampled one frame after the switch to controllers. Alpha is then still far below its target
    // of 0.31, so if the view kept gliding, the five frames that follow would move it visibly and
    // the comparison would fail.
    const float resting = w.f("_Alpha");
    w.frames(5);
    EXPECT_FLOAT_EQ(w.f("_Alpha"), resting);
}

}  // namespace
