/*
 * Renders solved puzzles to PNG files without a window. The catalogue supplies the puzzle names;
 * each puzzle is parsed once and then drawn for each view in a fresh world, so no objects carry
 * over between pictures. Drawing builds the scene, measures the box around the cells, places a
 * camera and a light from that box, renders into a texture and reads the pixels back. One OpenGL
 * context and back end serve the whole run, and the first failure ends it.
 */
#include "devtools/puzzlepictures/ShapePictures.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/base/Globals.h"
#include "engine/core/Transform.h"
#include "engine/io/Json.h"
#include "engine/math/Rotation.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/OffscreenContext.h"
#include "puzzle/PuzzleParser.h"
#include "puzzle/PuzzlePicture.h"

using namespace engine;

namespace {

constexpr float kFieldOfView = 30;  // vertical, degrees
constexpr float kMargin = 1.15f;    // room around the shape

// From the shape's centre towards the camera.
Vector3 towardsCamera(ReportPictures::View view) {
    // The front camera stands on the negative z side and looks along positive z.
    if (view == ReportPictures::View::Front) return {0, 0, -1};
    const float yaw = 35 * kDeg2Rad, pitch = 25 * kDeg2Rad;
    // A unit vector: 35 degrees of yaw and 25 of pitch give about (0.52, 0.42, -0.74), so the
    // camera sits to the right, above and in front.
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
}

}  // namespace

std::shared_ptr<Tessorin::Level> ShapePictures::read(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file);
    if (!in) {
        why = "cannot open " + file.string();
        return nullptr;
    }
    // Parsing without exceptions turns bad syntax into a discarded value, which is tested below
    // before the parser sees it.
    Json json = Json::parse(in, nullptr, false);
    std::shared_ptr<Tessorin::Level> level;
    Tessorin::PuzzleParser_1 parser;
    if (json.is_discarded() || !parser.LevelFromJson(json, level)) {
        why = file.string() + " is no puzzle document";
        return nullptr;
    }
    return level;
}

bool ShapePictures::draw(World& world, const Tessorin::Level& level, ReportPictures::View view, Image& out) {
    Tessorin::PuzzlePicture::Build(world, level);

    // Starts inside out, so the first cell sets both bounds.
    Vector3 low{1e9f}, high{-1e9f};
    for (const auto& cell : level.cells) {
        // localPos is treated as the cube's centre; half a grid step each way takes in the whole
        // cube instead of its middle.
        low = glm::min(low, cell->localPos - Vector3(Globals::GridSizeHalf));
        high = glm::max(high, cell->localPos + Vector3(Globals::GridSizeHalf));
    }
    const Vector3 centre = (low + high) * 0.5f;

    auto& cam = world.createObject("camera").addComponent<Camera>();
    cam.targetTexture = std::make_shared<RenderTexture>(kWidth, kHeight);
    // The camera looks against the direction that leads to it, hence the minus sign.
    const Quaternion turn = lookRotation(-towardsCamera(view));
    const Vector3 right = turn * Vec3::right, up = turn * Vec3::up, forward = turn * Vec3::forward;
    // The front is a flat silhouette, as the shape is drawn; the three-quarter view has
    // depth, from the distance at which every corner of the shape's box lies in the view.
    cam.orthographic = view == ReportPictures::View::Front;
    cam.fieldOfView = kFieldOfView;
    // Dividing the tangent by the margin narrows the cone used for fitting, not the real field of
    // view: tan 15° / 1.15 is about 0.233. The difference is the empty border.
    const float tanV = std::tan(0.5f * kFieldOfView * kDeg2Rad) / kMargin, tanH = tanV * cam.aspect();
    float distance = 0, halfHeight = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of `corner` pick high or low on each axis: 5 is high x, low y, high
        // z.
        const Vector3 p{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
        const Vector3 d = p - centre;
        const float x = std::abs(glm::dot(d, right)), y = std::abs(glm::dot(d, up)), depth = glm::dot(d, forward);
        halfHeight = std::max({halfHeight, y, x / cam.aspect()});
        // In perspective a corner appears within the cone when y / (distance + depth) <= tanV, and
        // likewise for x, so distance must be at least y / tanV - depth. A corner 1 up and 1
        // nearer than the centre (depth -1) needs about 4.29 + 1 = 5.29. In the orthographic view
        // distance does not change size, so one grid step in front of the nearest corner is
        // enough.
        distance = std::max(distance, cam.orthographic ? -depth + Globals::GridSize : std::max(x / tanH, y / tanV) - depth);
    }
    // Used by the orthographic view, where this height sets the scale instead of the distance.
    cam.orthographicSize = halfHeight * kMargin;
    cam.transform().setPositionAndRotation(centre - forward * distance, turn);
    cam.nearClipPlane = 0.01f;
    cam.farClipPlane = distance * 4 + 1;
    cam.backgroundColor = {0.08f, 0.09f, 0.12f, 1};

    // From above and to the left of the camera, dim enough that white pieces keep their shading.
    auto& sun = world.createObject("sun").addComponent<Light>();
    // Composed with the camera's turn, so the shading falls alike in both views.
    sun.transform().setRotation(turn * euler(40, 30, 0));
    sun.intensity = 0.75f;
    Graphics::of(world).settings().ambientLight = {0.3f, 0.3f, 0.33f, 1};
    cam.render();
    return Graphics::of(world).readPixels(*cam.targetTexture, out);
}

bool ShapePictures::writeAll(const std::filesystem::path& catalogue, const std::filesystem::path& resources,
                             std::string& error) {
    std::ifstream in(catalogue);
    // Comments are accepted in the catalogue. A file that does not open becomes a discarded value
    // as well, so one test covers both failures.
    const nlohmann::ordered_json json =
        in ? nlohmann::ordered_json::parse(in, nullptr, false, true) : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    if (json.is_discarded()) {
        error = "cannot read " + catalogue.string();
        return false;
    }
    std::string why;
    // `why` keeps the reason from whichever step fails. The context is declared before the back
    // end built on it, so it is destroyed after it.
    auto context = OffscreenContext::create(why);
    auto backend = context ? GlRenderBackend::create(*context, why) : nullptr;
    if (!backend) {
        error = "no off-screen OpenGL: " + why;
        return false;
    }
    // The puzzles are read in this world, each picture drawn in one of its own; every
    // world reads the materials from `resources`.
    World reading;
    Resources::setRoots({resources});
    for (const std::string& file : ReportPictures::listed(json)) {
        const auto level = read(resources / "Puzzles" / (file + ".json"), error);
        if (!level) return false;
        for (ReportPictures::View view : ReportPictures::kViews) {
            // Declared inside the loop, so it is gone before the next picture and before the back
            // end it draws with.
            World world;
            Resources::setRoots({resources});
            Graphics::of(world).setBackend(backend.get());
            Image picture;
            const std::filesystem::path out = resources / ReportPictures::path(file, view);
            std::error_code made;
            // The error code is ignored here; if the folder is missing, saving the picture fails
            // and is reported below.
            std::filesystem::create_directories(out.parent_path(), made);
            if (!draw(world, *level, view, picture) || !ImageCodec::savePng(picture, out)) {
                error = "cannot draw or write " + out.string();
                return false;
            }
        }
    }
    return true;
}
