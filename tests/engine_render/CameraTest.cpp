/*
 * Checks how a camera maps between world points, screen pixels and rays, for perspective and
 * orthographic lenses. Screen points hold pixels in x and y, counted from the lower left, and the
 * distance along the camera's forward axis in z. Most checks go both ways, turning a result back
 * into its input, so an error in one direction can't hide. The pixel size behind the mapping comes
 * from the screen or from a target texture, narrowed by the camera's rect.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace {

Camera& makeCamera(World& world, const Vector3& position, const Quaternion& rotation = kIdentity) {
    SceneObject& o = world.createObject("Camera");
    o.transform().setPositionAndRotation(position, rotation);
    return o.addComponent<Camera>();
}

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

// The headless screen is 1280 x 720 until a window says otherwise.
TEST(Camera, WorldPointsLandOnTheScreenWhereTheLensPutsThem) {
    World world;
    // Half of the vertical field of view is 30 degrees, so at depth 10 the top edge of the picture
    // is 10 * t30 above the centre. The side edges are farther out by the aspect ratio.
    const float t30 = std::tan(glm::radians(30.f));
    const float aspect = 1280.f / 720.f;
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 cameraPosition;
        Quaternion cameraRotation;
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {"straight ahead is the centre", false, {0, 0, 0}, kIdentity, {0, 0, 10}, {640, 360, 10}},
        {"up is up", false, {0, 0, 0}, kIdentity, {0, 10 * t30, 10}, {640, 720, 10}},
        {"right is right", false, {0, 0, 0}, kIdentity, {10 * t30 * aspect, 0, 10}, {1280, 360, 10}},
        {"a moved camera", false, {1, 2, 3}, kIdentity, {1, 2, 13}, {640, 360, 10}},
        {"turned to +x, world -z is on its right", false, {0, 0, 0}, euler(0, 90, 0), {10, 0, -10 * t30 * aspect},
         {1280, 360, 10}},
        {"orthographic corner", true, {0, 0, 0}, kIdentity, {5 * aspect, 5, 3}, {1280, 720, 3}},
        {"orthographic ignores distance", true, {0, 0, 0}, kIdentity, {-5 * aspect, 0, 50}, {0, 360, 50}},
    };
    for (const Case& c : cases) {
        Camera& cam = makeCamera(world, c.cameraPosition, c.cameraRotation);
        // The orthographic cases rely on the default size, which is half the visible height: a
        // point 5 up lands on the top edge at 720, whatever its distance.
        cam.orthographic = c.orthographic;
        expectNear(cam.worldToScreenPoint(c.world), c.screen, 1e-2f, c.name);
        expectNear(cam.screenToWorldPoint(c.screen), c.world, 1e-3f, c.name);
    }
}

TEST(Camera, ScreenRaysStartOnTheNearPlaneAndPassThroughThePixel) {
    World world;
    Camera& persp = makeCamera(world, {0, 1, -2}, euler(20, 30, 0));
    Camera& ortho = makeCamera(world, {0, 1, -2}, euler(20, 30, 0));
    ortho.orthographic = true;
    ortho.orthographicSize = 0.5f;
    for (Camera* cam : {&persp, &ortho})
        for (Vector3 pixel : {Vector3(640, 360, 0), Vector3(0, 0, 0), Vector3(1200, 100, 0)}) {
            const Ray ray = cam->screenPointToRay(pixel);
            const Vector3 start = cam->worldToScreenPoint(ray.origin);
            // The pixels are given with z = 0, yet the ray starts at the near plane's depth and
            // not at the camera.
            EXPECT_NEAR(start.z, cam->nearClipPlane, 1e-4f);
            // A second point farther along must fall on the same pixel, which tests the ray's
            // direction as well as its origin.
            const Vector3 onRay = cam->worldToScreenPoint(ray.getPoint(5.f));
            EXPECT_NEAR(onRay.x, pixel.x, 1e-2f);
            EXPECT_NEAR(onRay.y, pixel.y, 1e-2f);
        }
    // Orthographic rays all run along the camera's forward axis.
    const Vector3 forward = ortho.transform().forward();
    // The corner pixel is where a perspective ray would lean away from the forward axis the most.
    const Ray corner = ortho.screenPointToRay({0, 0, 0});
    EXPECT_NEAR(glm::dot(corner.direction, forward), 1.f, 1e-5f);
}

TEST(Camera, PixelSizeComesFromTheTargetOrTheScreen) {
    World world;
    Camera& cam = makeCamera(world, {0, 0, 0});
    EXPECT_EQ(cam.targetWidth(), Graphics::kDefaultScreenWidth);
    Graphics::of(world).setScreenSize(800, 600);
    EXPECT_EQ(cam.targetHeight(), 600);
    cam.rect = {0.5f, 0.f, 0.5f, 1.f};  // the right half
    // The rect is a fraction of the target: half of 800 gives both the left edge and the width of
    // 400.
    EXPECT_EQ(cam.pixelRect(), (Rect{400, 0, 400, 600}));
    EXPECT_FLOAT_EQ(cam.aspect(), 400.f / 600.f);
    // A point straight ahead lands in the middle of the camera's own area, 400 + 400 / 2 = 600, so
    // screen points count from the edge of the whole screen.
    EXPECT_NEAR(cam.worldToScreenPoint({0, 0, 5}).x, 600.f, 1e-3f);

    cam.targetTexture = std::make_shared<RenderTexture>(320, 240);
    cam.rect = {0, 0, 1, 1};
    // Once set, the texture's size replaces the 800 x 600 screen.
    EXPECT_EQ(cam.pixelRect(), (Rect{0, 0, 320, 240}));
}
