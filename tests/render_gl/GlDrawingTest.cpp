// What the GL back end draws, read back from render targets: layers a camera culls,
// orthographic against perspective lenses, read-back orientation and opacity, anti-aliased
// targets, missing textures, lines, sprites and skinned meshes, and the picture codecs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/render_gl/OffscreenGl.h"
#include "tests/support/GeneratedFiles.h"

using namespace engine;

namespace {

// The sky's alpha is 0, so a read-back that passed the target's alpha through would show up as
// pixels that are not opaque.
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kSky{0.2f, 0.4f, 0.6f, 0.f};

// Makes a cube centred on `at` with edges of length `size`. Each call builds its own mesh and
// material, so a test can edit one cube without changing another. The returned renderer belongs to
// an object of the world and must not be used after that object is destroyed.
MeshRenderer& cube(World& world, const Vector3& at, float size, const Color& color, int layer = 0,
                   const char* shader = "Unlit") {
    SceneObject& o = world.createObject("cube");
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.transform().setLocalScale(Vector3(size));
    o.addComponent<MeshFilter>().setMesh(std::make_shared<Mesh>(primitives::cube()));
    auto& r = o.addComponent<MeshRenderer>();
    auto m = std::make_shared<Material>(shader, "m");
    m->setColor(color);
    r.setSharedMaterial(m);
    return r;
}

// A camera at the origin looking along +z into a 64 x 48 target.
Camera& camera(World& world, bool orthographic = false) {
    auto& c = world.createObject("camera").addComponent<Camera>();
    c.orthographic = orthographic;
    // Half the height of the view, so 2 units fill 48 rows at 24 pixels per unit. It is set for
    // perspective cameras too, because a test may switch the lens later.
    c.orthographicSize = 1.f;
    c.backgroundColor = kSky;
    c.targetTexture = std::make_shared<RenderTexture>(64, 48);
    return c;
}

// Renders this one camera directly, without stepping the world, and reads its target back. A
// failed read-back marks the test as failed but lets it go on.
Image draw(Camera& c) {
    c.render();
    Image out;
    EXPECT_TRUE(Graphics::of(c.world()).readPixels(*c.targetTexture, out));
    return out;
}

// The tolerance is about 5 of 255 levels per channel. Alpha is left out: read-back pixels are
// opaque, so kSky with its alpha of 0 could otherwise not match.
bool near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// Width in pixels of the run of `color` along row y.
int widthOf(const Image& image, int y, const Color& color) {
    // Counts matching pixels anywhere in the row, so the result is a width as long as the colour
    // appears in a single stretch.
    int n = 0;
    for (int x = 0; x < image.width; ++x) n += near(image.at(x, y), color);
    return n;
}

}  // namespace

using GlDrawing = OffscreenGl;

TEST_F(GlDrawing, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    cube(world, {-0.5f, 0, 3}, 0.6f, kRed, 8);
    cube(world, {0.5f, 0, 3}, 0.6f, kBlue, 9);
    Camera& c = camera(world);
    struct Case {
        std::uint32_t mask;
        bool red, blue;
    };
    // A layer is drawn when its bit is set in the mask. Red is on layer 8 and blue on layer 9, so
    // 1u << 8 shows red alone, and 1u << 3 shows neither.
    for (const Case& k : {Case{~0u, true, true}, Case{1u << 8, true, false}, Case{1u << 9, false, true},
                          Case{1u << 3, false, false}}) {
        // The camera and its target are reused, so each draw must also clear the picture before
        // it: red left over from the first case would fail the third.
        c.cullingMask = k.mask;
        const Image image = draw(c);
        EXPECT_EQ(widthOf(image, 24, kRed) > 0, k.red) << "mask " << k.mask;
        EXPECT_EQ(widthOf(image, 24, kBlue) > 0, k.blue) << "mask " << k.mask;
        EXPECT_TRUE(near(image.at(32, 2), kSky));
    }
}

TEST_F(GlDrawing, PerspectiveShrinksWithDistanceAndOrthographicDoesNot) {
    cube(world, {-0.5f, 0, 2}, 0.4f, kRed);
    cube(world, {0.5f, 0, 4}, 0.4f, kBlue);
    Camera& c = camera(world);
    const Image perspective = draw(c);
    const int nearWidth = widthOf(perspective, 24, kRed), farWidth = widthOf(perspective, 24, kBlue);
    // With a 60 degree view the red front face, 1.8 away, is about 9.2 pixels wide, and the blue
    // one, 3.8 away, about 4.4. The inner side of each cube adds a little more, which leaves room
    // for the margin of 4.
    EXPECT_GT(nearWidth, farWidth + 4);
    EXPECT_GT(farWidth, 0);
    c.orthographic = true;
    const Image ortho = draw(c);
    // Half-height 1 over 48 rows: the 0.4 cubes are 0.4 * 24 = 9.6 pixels wide.
    EXPECT_NEAR(widthOf(ortho, 24, kRed), 10, 1);
    EXPECT_NEAR(widthOf(ortho, 24, kBlue), 10, 1);
}

TEST_F(GlDrawing, ReadBackIsOpaqueRowsFromTheTopAndOnlyAfterADraw) {
    cube(world, {0, 0.6f, 3}, 0.6f, kRed);  // above the middle
    Camera& c = camera(world);
    Image image;
    // Nothing has been rendered into the target yet, so there is nothing to read. This has to come
    // before the first draw.
    EXPECT_FALSE(Graphics::of(world).readPixels(*c.targetTexture, image));
    image = draw(c);
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 48);
    // The cube's front face is 2.7 away and covers about rows 10 to 19. An upside-down read-back
    // would put red at row 36 and sky at row 12.
    EXPECT_TRUE(near(image.at(32, 12), kRed));  // upper half, from the top
    EXPECT_TRUE(near(image.at(32, 36), kSky));
    // The fourth byte of a pixel is its alpha. ASSERT stops at the first bad pixel instead of
    // reporting up to 3072 of them.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ASSERT_EQ(image.pixels[(y * 64 + x) * 4 + 3], 255) << x << "," << y;
}

// A tilted square's edges: one sample per pixel gives only its colour or the sky's; an
// anti-aliased target, resolved when read back, blends them along the edges.
TEST_F(GlDrawing, AnAntiAliasedTargetBlendsEdgesWhenReadBack) {
    MeshRenderer& r = cube(world, {0, 0, 3}, 1.f, kRed);
    r.transform().setRotation(euler(0, 0, 30));
    Camera& c = camera(world);
    for (const int samples : {1, 4, 64}) {  // 64: more than drivers offer, capped
        c.targetTexture = std::make_shared<RenderTexture>(64, 48, 24, samples);
        const Image image = draw(c);
        ASSERT_EQ(image.width, 64) << samples;
        int mixed = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) mixed += !near(image.at(x, y), kRed) && !near(image.at(x, y), kSky);
        // One comparison checks both directions: 1 sample may give at most 10 blended pixels,
        // while 4 and 64 must give more.
        EXPECT_EQ(mixed > 10, samples > 1) << samples << " samples, " << mixed << " blended pixels";
        EXPECT_TRUE(near(image.at(32, 24), kRed)) << samples;
        EXPECT_TRUE(near(image.at(2, 2), kSky)) << samples;
    }
}

TEST_F(GlDrawing, ScreenCamerasDrawOffScreenAtTheScreenSize) {
    cube(world, {0, 0, 3}, 0.6f, kRed);
    Graphics::of(world).setScreenSize(80, 60);
    // Built by hand because camera() sets a target texture, and a camera with one does not draw to
    // the screen.
    auto& c = world.createObject("camera").addComponent<Camera>();
    c.backgroundColor = kSky;
    // The step renders the camera here; nothing calls render() directly.
    world.step(0.02f);
    Image screen;
    ASSERT_TRUE(backend->readScreen(screen));
    EXPECT_EQ(screen.width, 80);
    EXPECT_EQ(screen.height, 60);
    EXPECT_TRUE(near(screen.at(40, 30), kRed));
    EXPECT_GE(backend->lastStats().drawCalls, 1);
}

TEST_F(GlDrawing, LightsAmbientAndFogShadeLitMaterials) {
    MeshRenderer& r = cube(world, {0, 0, 3}, 1.f, {1, 1, 1, 1}, 0, "Standard");
    Camera& c = camera(world);
    auto& settings = Graphics::of(world).settings();
    settings.ambientLight = {0.2f, 0.2f, 0.2f, 1};
    const float ambientOnly = draw(c).at(32, 24).r;
    // There is no light yet, so white times the ambient 0.2 is what remains.
    EXPECT_NEAR(ambientOnly, 0.2f, 0.02f);
    auto& light = world.createObject("sun").addComponent<Light>();
    light.transform().setRotation(lookRotation({0, 0, 1}));  // shines onto the face the camera sees
    light.intensity = 0.5f;
    // The light meets the face head on and adds its full 0.5 to the ambient 0.2. Fog has to wait
    // until after this check, since it will hide the shading.
    EXPECT_NEAR(draw(c).at(32, 24).r, 0.7f, 0.02f);
    settings.fog.enabled = true;
    settings.fog.mode = FogMode::Linear;
    settings.fog.color = kBlue;
    settings.fog.startDistance = 0;
    settings.fog.endDistance = 2.5f;  // the face is 2.5 in front: all fog
    EXPECT_TRUE(near(draw(c).at(32, 24), kBlue));
    (void)r;
}

TEST_F(GlDrawing, ATextureThatDoesNotLoadLogsItsPathAndDrawsTheColour) {
    MeshRenderer& r = cube(world, {0, 0, 3}, 1.f, kRed);
    r.sharedMaterial()->setTexture(Material::kMainTexture, "Textures/no_such_picture");
    Camera& c = camera(world);
    // The capture starts after setTexture, so the warning it must hold comes from drawing.
    log::Capture capture;
    const Image image = draw(c);
    EXPECT_TRUE(near(image.at(32, 24), kRed));
    EXPECT_TRUE(capture.contains(log::Level::Warning, "Textures/no_such_picture"));
    draw(c);
    EXPECT_EQ(capture.count(log::Level::Warning), 1u);  // once, not every frame
}

TEST_F(GlDrawing, APngTextureIsDrawnTimesTheMaterialColour) {
    // A picture green on its top half, white below, written as a resource of its own.
    const tess::ScratchFolder scratch("gl_texture_resources");
    const std::filesystem::path& root = scratch.path();
    Image picture(4, 4);
    picture.fill({1, 1, 1, 1});
    // Pixels 0 to 7 are the top two rows of four. Clearing their red and blue bytes leaves green
    // with its alpha untouched.
    for (int i = 0; i < 8; ++i) picture.pixels[i * 4] = picture.pixels[i * 4 + 2] = 0;
    ASSERT_TRUE(ImageCodec::savePng(picture, root / "Textures/halves.png"));
    Resources::setRoots({root});
    MeshRenderer& r = cube(world, {0, 0, 3}, 1.f, {1, 1, 0, 1});  // yellow: keeps the green, takes blue off white
    r.sharedMaterial()->setTexture(Material::kMainTexture, "Textures/halves");
    Camera& c = camera(world);
    const Image image = draw(c);
    // The face is 2.5 away and covers about rows 16 to 32, so the two halves of the picture meet
    // near row 24.
    EXPECT_TRUE(near(image.at(32, 18), {0, 1, 0, 1}));  // the cube face's upper part
    EXPECT_TRUE(near(image.at(32, 28), {1, 1, 0, 1}));  // lower part, clear of the wrapped edge
}

// A card 1 m wide at 3 m (about 14 pixels) in front of a blue wall: its picture is green
// on the left half and see-through on the right; the tint's alpha fades the green, and
// from behind the card still shows, mirrored.
TEST_F(GlDrawing, ASpriteShowsItsPictureTintedAndBlendedOnBothSides) {
    const std::filesystem::path root = std::filesystem::current_path() / "texture-resources";
    Image picture(4, 4);
    picture.fill({0, 1, 0, 1});
    // Clears the alpha of the two right-hand columns. For x 2, y 1 the byte is (1 * 4 + 2) * 4 + 3
    // = 27.
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) picture.pixels[(y * 4 + x) * 4 + 3] = 0;
    ASSERT_TRUE(ImageCodec::savePng(picture, root / "Textures/half_card.png"));
    Resources::setRoots({root});
    cube(world, {0, 0, 5}, 4.f, kBlue);
    auto& card = world.createObject("card").addComponent<SpriteRenderer>();
    card.transform().setPosition({0, 0, 3});
    card.setSprite("Textures/half_card");
    Camera& c = camera(world);
    struct Case {
        const char* what;
        Color tint;
        float turn;
        Color left, right;
    };
    // Half faded mixes 0.5 green with 0.5 of the blue wall. The magenta tint has no green, so
    // green times it is black. A half turn swaps the sides, so the wall shows through on the left.
    for (const Case& k : {Case{"opaque", {1, 1, 1, 1}, 0, {0, 1, 0, 1}, kBlue},
                          Case{"half faded", {1, 1, 1, 0.5f}, 0, {0, 0.5f, 0.5f, 1}, kBlue},
                          Case{"tinted", {1, 0, 1, 1}, 0, {0, 0, 0, 1}, kBlue},
                          Case{"from behind", {1, 1, 1, 1}, 180, kBlue, {0, 1, 0, 1}}}) {
        card.setColor(k.tint);
        card.transform().setRotation(euler(0, k.turn, 0));
        const Image image = draw(c);
        // The card spans about columns 25 to 39, which puts 28 and 36 well inside its two halves.
        EXPECT_TRUE(near(image.at(28, 24), k.left)) << k.what;
        EXPECT_TRUE(near(image.at(36, 24), k.right)) << k.what;
        EXPECT_TRUE(near(image.at(32, 14), kBlue)) << k.what;  // above the card
    }
}

TEST_F(GlDrawing, AMeshEditedAfterItsFirstDrawIsDrawnAsEdited) {
    MeshRenderer& r = cube(world, {0, 0, 3}, 1.f, kRed);
    Camera& c = camera(world);
    EXPECT_TRUE(near(draw(c).at(32, 24), kRed));
    Mesh& mesh = r.object().getComponent<MeshFilter>()->mesh();
    std::vector<Vector3> moved = mesh.vertices();
    for (Vector3& v : moved) v.x += 3.f;  // off to the right, out of view
    // `moved` is a copy, so the edit reaches the mesh through this call. The mesh has been drawn
    // once by now, and a back end that kept its first upload would still show red.
    mesh.setVertices(moved);
    EXPECT_TRUE(near(draw(c).at(32, 24), kSky));
}

// Needs no GL context, so it is a plain TEST without the off-screen fixture.
TEST(ImageCodec, PngRoundTripsAndJpegEncodesWhatItIsGiven) {
    Image image(5, 3);
    // 60 bytes in steps of 7, wrapping past 255 (byte 37 is 259, stored as 3). No two are equal,
    // so swapped channels or rows can't go unnoticed.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> png, jpeg;
    ASSERT_TRUE(ImageCodec::encodePng(image, png));
    Image back;
    std::string why;
    ASSERT_TRUE(ImageCodec::decodePng(png, back, why)) << why;
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, image.pixels);
    ASSERT_TRUE(ImageCodec::encodeJpeg(image, 90, jpeg));
    ASSERT_GT(jpeg.size(), 4u);
    // JPEG is lossy, so the pixels are not compared; FF D8 is the marker that starts a JPEG
    // stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);

    EXPECT_FALSE(ImageCodec::decodePng({1, 2, 3, 4, 5}, back, why));
    EXPECT_FALSE(why.empty());
    // `back` still held the 5 x 3 picture decoded above, so a failed decode must empty it.
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(ImageCodec::encodePng(Image(), png));
    EXPECT_FALSE(ImageCodec::encodeJpeg(Image(), 90, jpeg));
}

TEST_F(GlDrawing, LinesAreWidenedTowardTheCameraOrLieFlatFacingIt) {
    Camera& c = camera(world);
    // The object is not turned and the camera looks along +z, so both alignments must give the
    // same picture and share the same checks.
    for (auto alignment : {LineRenderer::Alignment::View, LineRenderer::Alignment::TransformZ}) {
        SceneObject& o = world.createObject("line");
        auto& l = o.addComponent<LineRenderer>();
        l.setSharedMaterial(std::make_shared<Material>("Unlit", "line"));
        l.setAlignment(alignment);
        const Vector3 points[] = {{-1, 0, 3}, {1, 0, 3}};
        l.setPositions(points);
        l.setWidth(0.4f, 0.4f);
        l.setColors(kRed, kRed);
        Image image = draw(c);
        // 0.4 at 3 m with a 60 degree view over 48 rows: about 5.5 rows tall, all across.
        int rows = 0;
        for (int y = 0; y < image.height; ++y) rows += near(image.at(32, y), kRed);
        EXPECT_NEAR(rows, 5, 1) << static_cast<int>(alignment);
        // The line runs from about column 18 to 46, so 22 is on it and 12 is beyond its left end.
        EXPECT_TRUE(near(image.at(22, 24), kRed)) << static_cast<int>(alignment);
        EXPECT_TRUE(near(image.at(12, 24), kSky)) << static_cast<int>(alignment);  // past its end
        EXPECT_TRUE(near(image.at(32, 2), kSky)) << static_cast<int>(alignment);
        // The first line has to be gone before the next pass, or it could meet the second line's
        // checks in its place.
        o.destroy();
        world.step(0.01f);
    }
}

TEST_F(GlDrawing, ASkinnedMeshIsDrawnWhereItsBonesPutIt) {
    Camera& c = camera(world);
    Transform& bone = world.createObject("bone").transform();
    auto quad = std::make_shared<Mesh>(primitives::quad());
    std::vector<BoneWeight> weights(static_cast<std::size_t>(quad->vertexCount()));
    // One entry per vertex, with the full weight on the first of its four bones, so a single bone
    // carries the whole quad.
    for (BoneWeight& w : weights) w.weight = {1, 0, 0, 0};
    ASSERT_TRUE(quad->setBoneWeights(weights));
    // An identity bind pose makes the bone's space the mesh's own space, so the quad lands exactly
    // where the bone is.
    quad->setBindposes({Matrix4x4(1.f)});
    SceneObject& o = world.createObject("skinned");
    o.transform().setPosition({0, 0, 3});
    auto& r = o.addComponent<SkinnedMeshRenderer>();
    r.setSharedMesh(quad);
    r.bones = {&bone};
    auto m = std::make_shared<Material>("Unlit", "skin");
    m->setColor(kBlue);
    r.setSharedMaterial(m);
    // The bone, not the renderer's object, places the quad.
    bone.setPosition({0, 0, 3});
    Image centred = draw(c);
    EXPECT_TRUE(near(centred.at(32, 24), kBlue));
    EXPECT_TRUE(near(centred.at(8, 24), kSky));
    // The object stays at x 0 while the bone moves 1.2 to the left, about 17 pixels at this
    // distance. The quad's middle goes from column 32 to about 15, which covers column 10 and
    // clears column 32.
    bone.setPosition({-1.2f, 0, 3});
    Image moved = draw(c);
    EXPECT_TRUE(near(moved.at(32, 24), kSky));
    EXPECT_TRUE(near(moved.at(10, 24), kBlue));
}
