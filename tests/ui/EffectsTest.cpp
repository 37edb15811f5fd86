// Interaction effects: the state applied at start, timed transitions and their targets,
// the halting scale against the moving translate, bold tags, the grow effect's depth and
// the thickness animation that a new state does not interrupt.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/VrInteractable.h"
#include "engine/math/Rotation.h"
#include "ui/effects/FollowEffect.h"
#include "ui/effects/HeightEffects.h"
#include "ui/effects/InstantEffects.h"
#include "ui/effects/TimedEffects.h"
#include "ui/shapes/AutoCubeUi.h"

using engine::Vector3;
using S = InteractableState;

namespace {

// Frame counts in these tests turn into time through this value: 5 frames are 0.1 s and 30 frames
// are 0.6 s.
constexpr float kDt = 0.02f;

// One control whose state the tests set directly, with no hand or listener involved. Effects are
// added to the same object, pointed at the control, and then driven by state changes and frames.
// An effect is wired before the first frame, as that is when it applies the state it finds.
struct EffectWorld {
    engine::World& world = engine::World::current();
    engine::SceneObject& object = world.createObject("Control");
    VrInteractable& control = object.addComponent<VrInteractable>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kDt);
    }
};

}  // namespace

TEST(Effects, AControlAlreadyHoveredGetsItsStateAtStartAndTimedOnesEaseFromNormal) {
    EffectWorld w;
    // Set before the effects exist, so no state change is left for them to hear. What they show
    // must come from reading the state when they start.
    w.control.interactableState(S::clickedHover);
    auto& fade = w.object.addComponent<CanvasFadeEffect>();
    fade.interactable = &w.control;
    fade.canvasGroup = &w.object.addComponent<engine::CanvasGroup>();
    fade.normal = 0.2f;
    fade.clickedHover = 1.f;
    auto& enabled = w.object.addComponent<TargetEnabledEffect>();
    engine::SceneObject& badge = w.world.createObject("Badge");
    enabled.interactable = &w.control;
    enabled.target = &badge;
    enabled.clickedHover = true;
    w.frames(1);
    EXPECT_TRUE(badge.activeSelf());  // at once
    EXPECT_NEAR(fade.canvasGroup->alpha, 0.2f, 1e-5f);  // the transition starts from normal
    // Twenty frames are 0.4 s, enough for the fade to go from 0.2 to 1.
    w.frames(20);
    EXPECT_FLOAT_EQ(fade.canvasGroup->alpha, 1.f);
}

// The delay of 0.1 s is five frames. Hover lasts three frames, then clicked lasts four (0.08 s),
// so seven frames have passed since the hover and alpha is still 0. Had the delay not started
// over, the fade would have begun by then.
TEST(Effects, AFadeAskedForItsTargetStartsNothingAndANewOneRestartsTheDelay) {
    EffectWorld w;
    auto& fade = w.object.addComponent<CanvasFadeEffect>();
    fade.interactable = &w.control;
    fade.canvasGroup = &w.object.addComponent<engine::CanvasGroup>();
    fade.normal = 0.f;
    fade.hover = 1.f;
    fade.clicked = 0.5f;
    fade.delay = 0.1f;
    w.frames(1);
    EXPECT_EQ(fade.routineCount(), 0u);  // normal is where it rests
    w.control.interactableState(S::normalHover);
    w.frames(3);
    w.control.interactableState(S::clicked);  // within the delay: it starts over towards 0.5
    w.frames(4);
    EXPECT_FLOAT_EQ(fade.canvasGroup->alpha, 0.f);
    w.frames(30);
    EXPECT_FLOAT_EQ(fade.canvasGroup->alpha, 0.5f);
}

// Hover and clickedHover have the same value, 2, in both effects. On the change between them the
// scale stops where it is, while the translation carries on to 2. Giving two states the same value
// can therefore leave a scale part way.
TEST(Effects, ScaleHaltsOnAStateOfTheSameValueWhileTranslateMovesOn) {
    EffectWorld w;
    auto& scale = w.object.addComponent<ScaleEffect>();
    auto& move = w.object.addComponent<TranslateEffect>();
    engine::SceneObject& a = w.world.createObject("A");
    engine::SceneObject& b = w.world.createObject("B");
    scale.interactable = move.interactable = &w.control;
    scale.targetTransform = &a.transform();
    move.targetTransform = &b.transform();
    scale.normal = move.normal = Vector3(1.f);
    scale.hover = scale.clickedHover = move.hover = move.clickedHover = Vector3(2.f);
    w.frames(1);
    w.control.interactableState(S::normalHover);
    // Six frames are 0.12 s, which must fall inside the transition, or there would be nothing to
    // halt.
    w.frames(6);
    const float halfway = a.transform().localScale().x;
    EXPECT_GT(halfway, 1.1f);
    EXPECT_LT(halfway, 1.9f);
    w.control.interactableState(S::clickedHover);
    w.frames(30);
    EXPECT_FLOAT_EQ(a.transform().localScale().x, halfway);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 2.f);
}

TEST(Effects, TextTagsAreAddedOnceAndRemovedAlone) {
    struct Case {
        const char* text;
        bool on;
        const char* result;
    };
    // Whether text counts as tagged depends on its opening tag. With the opening tag alone, adding
    // supplies the missing end and removing strips the start. A closing tag alone is left in
    // place, and so are tags of another kind.
    const Case cases[] = {
        {"Play", true, "<b>Play</b>"},
        {"<b>Play</b>", true, "<b>Play</b>"},
        {"<b>Play", true, "<b>Play</b>"},
        {"<b>Play</b>", false, "Play"},
        {"<b>Play", false, "Play"},
        {"Play</b>", false, "Play</b>"},
        {"<i>Play</i>", false, "<i>Play</i>"},
    };
    // The streamed text and flag name the failing case, as the cases share one expectation.
    for (const Case& c : cases) EXPECT_EQ(TextTagEffect::WithBoldTags(c.text, c.on), c.result) << c.text << " " << c.on;
    EffectWorld w;
    auto& label = w.object.addComponent<engine::TextLabel>();
    label.setText("Play");
    auto& tags = w.object.addComponent<TextTagEffect>();
    tags._text = &label;
    tags.interactable = &w.control;
    tags.hover = true;
    w.frames(1);
    w.control.interactableState(S::normalHover);
    // No frame runs between the state change and this check, so the tags are applied within the
    // change itself.
    EXPECT_EQ(label.text(), "<b>Play</b>");
}

// A third of a second is about 16.7 frames. After 8 frames (0.16 s) the depth is still below 1,
// and after 18 (0.36 s) it has arrived.
TEST(Effects, GrowEffectWithControllersEasesToFullDepthInAThirdOfASecond) {
    EffectWorld w;
    w.object.addComponent<engine::RectTransform>().setSizeDelta({40, 40});
    auto& cube = w.object.addComponent<AutoCubeUi>();
    cube.height = 20;
    engine::SceneObject& face = w.world.createObject("Face", &w.object.transform());
    auto& grow = w.object.addComponent<GrowEffect>();
    grow.interactable = &w.control;
    grow._target = &face.transform();
    w.frames(1);
    EXPECT_GT(grow.CurrentHeight01(), 0.5f);  // easing down from the face's own depth of 1
    w.frames(20);
    // The resting depth is 0.001 and not 0, so the face keeps a little thickness.
    EXPECT_NEAR(grow.CurrentHeight01(), 0.001f, 1e-6f);
    w.control.interactableState(S::normalHover);
    w.frames(8);
    EXPECT_LT(grow.CurrentHeight01(), 1.f);
    w.frames(10);
    EXPECT_FLOAT_EQ(grow.CurrentHeight01(), 1.f);
    // The height is the 0 to 1 depth times the box's height: 1 x 20 = 20.
    EXPECT_FLOAT_EQ(grow.CurrentHeight(), 20.f);
    EXPECT_FALSE(grow.Touched());
    // Disabling sets the depth at once. No frame follows, so an easing would still read close to
    // 1.
    w.object.setActive(false);  // disabling rests on normal
    EXPECT_FLOAT_EQ(grow.CurrentHeight01(), 0.001f);
}

// The curves are constants so that the thickness shows which one is playing: the hover curve gives
// 400 x 2 = 800, and the clicked curve would give 400 x 3 = 1200.
TEST(Effects, AThicknessAnimationPlaysItsCurveToTheEndWhateverFollows) {
    EffectWorld w;
    w.object.addComponent<engine::RectTransform>();
    auto& cube = w.object.addComponent<AutoCubeUi>();
    auto& anim = w.object.addComponent<ThicknessAnimationEffect>();
    anim.interactable = &w.control;
    anim._autoCubeUi = &cube;
    anim.animationDuration = 0.5f;
    anim.animateHover = anim.animateClicked = true;
    anim.hover = [](float) { return 2.f; };
    anim.clicked = [](float) { return 3.f; };
    w.frames(1);
    w.control.interactableState(S::normalHover);
    w.frames(2);
    w.control.interactableState(S::clicked);
    w.frames(2);
    EXPECT_FLOAT_EQ(cube._s, 800.f);  // still the hover curve
    // The animation lasts 0.5 s, or 25 frames, and 34 have passed by now. The thickness is back at
    // 400 and nothing is animating, so the clicked state was not queued to play afterwards.
    w.frames(30);
    EXPECT_FLOAT_EQ(cube._s, 400.f);
    EXPECT_FALSE(anim.animating());
}

TEST(Effects, FollowTurnsBackToRestAndTipsItsCorrectionUp) {
    EffectWorld w;
    auto& follow = w.object.addComponent<FollowEffect>();
    engine::SceneObject& look = w.world.createObject("Look");
    engine::SceneObject& tilt = w.world.createObject("Tilt");
    follow.interactable = &w.control;
    follow.lookTransform = &look.transform();
    follow.angleCorrection = &tilt.transform();
    follow.normal = FollowTarget::zero;
    follow.hover = FollowTarget::up;
    // Turned a quarter away from rest, so the effect has something to undo while the control is
    // normal.
    look.transform().setLocalEulerAngles({0, 90, 0});
    w.frames(2);
    EXPECT_GT(engine::angle(look.transform().localRotation(), engine::Quaternion(1, 0, 0, 0)), 5.f);  // easing
    w.frames(100);
    EXPECT_LT(engine::angle(look.transform().localRotation(), engine::Quaternion(1, 0, 0, 0)), 1e-3f);
    w.control.interactableState(S::normalHover);
    w.frames(100);
    // Euler angles are read in the range 0 to 360, so a tilt of -90 degrees about x comes back as
    // 270.
    EXPECT_NEAR(tilt.transform().localEulerAngles().x, 270.f, 1e-3f);
}
