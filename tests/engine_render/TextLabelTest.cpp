// Text labels: laid out in their rectangle, again only when something changed; drawn
// as glyph quads the null back end records; faded by canvas groups; a missing font
// draws nothing. Rectangle transforms: the layout cases as a table.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// Builds small object trees in the current world, sets their components through the public
// setters, and reads back the geometry or what the null back end recorded. The rectangle tests
// read their results straight after the setters, with no frame between. The label tests need a
// camera and at least one step first, since layout counts and draw records come out of a frame.
// They then compare layout counts, glyph quads or heap allocations between steps.
TEST(RectTransform, PlacesItsRectangleByAnchorsOffsetsAndPivot) {
    World& world = World::current();
    SceneObject& root = world.createObject("canvas");
    Canvas::Create(root, {400.f, 200.f});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vector2 position;  // the local position of the pivot in the parent
    };
    // The rect is measured from the element's own pivot, the position from the centre of the 400
    // by 200 canvas. Top-right: anchor (1, 1) lies at (200, 100), and pivot (1, 1) puts the whole
    // 100 by 50 rectangle to its lower left, starting at (-100, -50). Inset: the anchors span 400
    // by 200, a size delta of -20 leaves 380 by 180, and half of that gives the minimum (-190,
    // -90).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {100, 50}, {-50, -25, 100, 50}, {10, -5}},
        {"lower-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {0, 0, 100, 50}, {0, 0}},
        {"anchored top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {-100, -50, 100, 50}, {200, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {0, 0}},
        {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -100, 200, 200}, {-100, 0}},
    };
    for (const Case& c : cases) {
        SceneObject& o = world.createObject(c.name, &root.transform());
        auto& rt = o.addComponent<RectTransform>();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt.rect(), c.rect) << c.name;
        EXPECT_NEAR(o.transform().localPosition().x, c.position.x, 1e-4f) << c.name;
        EXPECT_NEAR(o.transform().localPosition().y, c.position.y, 1e-4f) << c.name;
    }
    // A canvas is a thousand units to the metre.
    EXPECT_NEAR(root.transform().lossyScale().x, 0.001f, 1e-7f);
}

TEST(RectTransform, EdgeSettersMoveOneEdgeAndChildrenFollowTheirParent) {
    World& world = World::current();
    SceneObject& root = world.createObject("canvas");
    Canvas::Create(root, {400.f, 200.f});
    SceneObject& panel = world.createObject("panel", &root.transform());
    auto& rt = panel.addComponent<RectTransform>();
    // Anchors on the parent's corners with a zero size delta make the panel match the canvas, so
    // the four setters below act as plain insets from its edges.
    rt.setAnchors({0, 0}, {1, 1});
    rt.setSizeDelta({0, 0});
    RectTransformExtensions::SetLeft(rt, 30);
    RectTransformExtensions::SetRight(rt, 10);
    RectTransformExtensions::SetTop(rt, 20);
    RectTransformExtensions::SetBottom(rt, 5);
    EXPECT_EQ(rt.offsetMin(), Vector2(30, 5));
    // Right and top insets are stored negated, because offsetMax is measured from the upper-right
    // anchor: 10 and 20 become (-10, -20). The size is then 400 - 30 - 10 = 360 by 200 - 5 - 20 =
    // 175.
    EXPECT_EQ(rt.offsetMax(), Vector2(-10, -20));
    EXPECT_EQ(rt.size(), Vector2(360, 175));
    // The rectangle's centre sits halfway between the new edges.
    EXPECT_NEAR(panel.transform().localPosition().x, (-200 + 30 + 200 - 10) / 2.f, 1e-4f);
    EXPECT_NEAR(panel.transform().localPosition().y, (-100 + 5 + 100 - 20) / 2.f, 1e-4f);

    SceneObject& child = world.createObject("child", &panel.transform());
    auto& c = child.addComponent<RectTransform>();
    c.setAnchors({1, 0.5f}, {1, 0.5f});
    c.setSizeDelta({10, 10});
    // Widening the canvas must reach the grandchild without a step. The insets stay, so the panel
    // becomes 800 - 30 - 10 = 760 wide, and its right edge lies 380 from its centre.
    root.getComponent<RectTransform>()->setSizeDelta({800, 200});
    EXPECT_EQ(rt.size(), Vector2(760, 175));
    EXPECT_NEAR(child.transform().localPosition().x, 380.f, 1e-4f);  // still on the panel's right edge
}

TEST(TextLabel, LaysOutAgainOnlyWhenTextSizeOrRectangleChange) {
    World& world = World::current();
    SceneObject& o = world.createObject("label");
    auto& rt = o.addComponent<RectTransform>();
    rt.setSizeDelta({300, 100});
    auto& label = o.addComponent<TextLabel>();
    label.setText("Play");
    world.createObject("camera").addComponent<Camera>();
    for (int i = 0; i < 3; ++i) world.step(1.f / 72.f);
    EXPECT_EQ(label.layoutCount(), 1);
    // Setting an equal text must not mark the label dirty, and a colour change alone must not
    // either; the count stays at 1.
    label.setText("Play");
    label.setColor(Colors::red);
    world.step(1.f / 72.f);
    EXPECT_EQ(label.layoutCount(), 1);
    label.setText("Stop");
    world.step(1.f / 72.f);
    EXPECT_EQ(label.layoutCount(), 2);
    label.setFontSize(20);
    world.step(1.f / 72.f);
    EXPECT_EQ(label.layoutCount(), 3);
    rt.setSizeDelta({200, 100});
    world.step(1.f / 72.f);
    EXPECT_EQ(label.layoutCount(), 4);
    rt.setAnchoredPosition({50, 0});  // moving keeps the rectangle
    world.step(1.f / 72.f);
    EXPECT_EQ(label.layoutCount(), 4);
}

TEST(TextLabel, TheNullBackEndRecordsOneQuadPerGlyphInTheLabelsColour) {
    World& world = World::current();
    SceneObject& o = world.createObject("label");
    o.addComponent<RectTransform>().setSizeDelta({400, 100});
    auto& label = o.addComponent<TextLabel>();
    label.setText("Hi there 日本");
    label.setColor({1, 0, 0, 1});
    o.addComponent<CanvasGroup>().alpha = 0.5f;
    world.createObject("camera").addComponent<Camera>();
    world.step(1.f / 72.f);
    // The records are looked up by the label's address. One label can give several draws, so the
    // triangles are summed over all of them before they are compared.
    const auto draws = Graphics::of(world).nullBackend().drawsOf(&label);
    ASSERT_FALSE(draws.empty());
    std::size_t triangles = 0;
    for (const DrawItem* d : draws) {
        EXPECT_EQ(d->material->shader, "Text");
        EXPECT_FALSE(d->material->getTexture(Material::kMainTexture).empty());
        // A sub-mesh's triangle list holds three indices per triangle; a glyph quad adds six
        // indices, so two triangles.
        triangles += d->mesh->getTriangles(d->subMesh).size() / 3;
    }
    EXPECT_EQ(triangles, 2u * 9u);  // nine characters draw, the two spaces do not
    // The group's alpha multiplies the label's own and ends up in the vertex colours: 1 × 0.5 =
    // 0.5, with red, green and blue unchanged.
    for (const Color& c : draws[0]->mesh->colors()) EXPECT_EQ(c, Color(1, 0, 0, 0.5f));
    // The quads lie inside the rectangle, centred on the pivot.
    for (const Vector3& v : draws[0]->mesh->vertices()) {
        EXPECT_GE(v.x, -200.f);
        EXPECT_LE(v.x, 200.f);
        EXPECT_LE(v.y, 50.f);
        EXPECT_EQ(v.z, 0.f);
    }
    // The frame names the atlas pages the materials draw from.
    EXPECT_FALSE(Graphics::of(world).nullBackend().lastFrame().empty());
}

TEST(TextLabel, AMissingFontDrawsNothing) {
    World& world = World::current();
    // The roots move before the label exists, so its font is looked up in the test folder and not
    // among the packaged resources.
    Resources::setRoots({std::string(TESS_SOURCE_DIR) + "/tests/engine_render"});
    SceneObject& o = world.createObject("label");
    auto& label = o.addComponent<TextLabel>();
    label.setText("Play");
    world.createObject("camera").addComponent<Camera>();
    world.step(1.f / 72.f);
    // A second frame shows that the missing font stays harmless after the first failed attempt.
    world.step(1.f / 72.f);
    EXPECT_TRUE(label.layout().glyphs.empty());
    EXPECT_FALSE(FontLibrary::of(world).available(FontFamily::Latin));
    EXPECT_TRUE(Graphics::of(world).nullBackend().drawsOf(&label).empty());
}

TEST(TextLabel, ASteadyFrameOfFiftyLabelsAllocatesNothing) {
    World& world = World::current();
    SceneObject& canvas = world.createObject("canvas");
    Canvas::Create(canvas, {1000, 1000});
    canvas.addComponent<CanvasGroup>().alpha = 0.8f;
    std::vector<TextLabel*> labels;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = world.createObject("label", &canvas.transform());
        o.addComponent<RectTransform>().setSizeDelta({300, 60});
        auto& label = o.addComponent<TextLabel>();
        // Even labels mix bold rich text, Japanese and digits, odd ones are plain Latin, so both
        // fonts and the tag parser take part. Best fit adds the size search to the first layout.
        label.setText(i % 2 ? "Level " + std::to_string(i) : "<b>ステージ</b> " + std::to_string(i));
        label.setBestFit(true, 10, 40);
        labels.push_back(&label);
    }
    world.createObject("camera").addComponent<Camera>();
    // Layouts, meshes and buffers are built in these frames; the counter is read only after them,
    // so one-time growth is left out.
    for (int i = 0; i < 3; ++i) world.step(1.f / 72.f);
    const long before = tess::allocationCount();
    for (int i = 0; i < 30; ++i) {
        // Moves a different label in each measured frame, so the frames are not idle. A move
        // changes no text, size or rectangle, which is why each label must still report a single
        // layout at the end.
        labels[static_cast<std::size_t>(i)]->transform().setLocalPosition({float(i), 0, 0});
        world.step(1.f / 72.f);
    }
    EXPECT_EQ(tess::allocationCount() - before, 0);
    for (const TextLabel* l : labels) EXPECT_EQ(l->layoutCount(), 1);
}
