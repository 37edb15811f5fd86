// The golden picture: four pieces of a puzzle (a copy of an early packaged one, kept beside
// the picture so new content does not move it) and the outline of its target
// shape, lit, from a fixed camera at 320 x 240, drawn off-screen and compared with the
// committed PNG beside this test (ExpectGoldenPicture). To make a new golden picture on
// purpose, run with TESS_UPDATE_GOLDEN=1 and commit the file it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/io/Json.h"
#include "puzzle/PuzzleParser.h"
#include "puzzle/PuzzlePicture.h"
#include "tests/render_gl/OffscreenGl.h"

using namespace engine;

namespace {

const std::filesystem::path kGolden = std::filesystem::path(TESS_SOURCE_DIR) / "tests/render_gl/golden/bird_four_pieces.png";
const std::filesystem::path kPuzzle = std::filesystem::path(TESS_SOURCE_DIR) / "tests/render_gl/golden/v1_04_bird.json";

}  // namespace

using GoldenImage = OffscreenGl;

TEST_F(GoldenImage, FourBirdPiecesAndTheGridOutlineMatchTheCommittedPicture) {
    std::shared_ptr<Tessorin::Level> level;
    Tessorin::PuzzleParser_1 parser;
    std::ifstream in(kPuzzle);
    ASSERT_TRUE(in) << "missing fixture " << kPuzzle;
    ASSERT_TRUE(parser.LevelFromJson(engine::Json::parse(in), level));
    Tessorin::PuzzlePicture::Build(world, *level, 4);

    auto& sun = world.createObject("sun").addComponent<Light>();
    sun.transform().setRotation(euler(50, -30, 0));
    Graphics::of(world).settings().ambientLight = {0.35f, 0.35f, 0.4f, 1};
    auto& cam = world.createObject("camera").addComponent<Camera>();
    const Vector3 eye{0.12f, 0.14f, -0.36f};
    cam.transform().setPositionAndRotation(eye, lookRotation(-eye));
    cam.fieldOfView = 45;
    cam.nearClipPlane = 0.05f;
    cam.backgroundColor = {0.08f, 0.09f, 0.12f, 0};
    cam.targetTexture = std::make_shared<RenderTexture>(320, 240);
    cam.render();

    Image picture;
    ASSERT_TRUE(Graphics::of(world).readPixels(*cam.targetTexture, picture));
    ExpectGoldenPicture(picture, kGolden, backend->renderer());
}
