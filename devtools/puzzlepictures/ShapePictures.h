// Pictures of solved puzzles for the generation report: every piece in its own colour with
// the target's outline, from the front or at three-quarters (from the front right and
// above), the camera framing the whole shape and the sun following the camera, 320 x 240.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/puzzle/Level.h"
#include "devtools/puzzlegen/ReportPictures.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"

class ShapePictures {
public:
    static constexpr int kWidth = 320, kHeight = 240;

    // The puzzle document at `file`; null, with the reason, when it does not read.
    static std::shared_ptr<Tessorin::Level> read(const std::filesystem::path& file, std::string& why);
    // Draws the level into `world` (a fresh one, its graphics on a drawing back end) and
    // reads the picture back into `out`; false when nothing could be read back.
    static bool draw(engine::World& world, const Tessorin::Level& level, ReportPictures::View view, engine::Image& out);
    // Draws every view of each puzzle the catalogue lists, read from `resources`/Puzzles,
    // into `resources`/ReportPictures; false, with `error` set, at the first that fails
    // (no off-screen OpenGL, a puzzle that does not read, a picture not written).
    static bool writeAll(const std::filesystem::path& catalogue, const std::filesystem::path& resources, std::string& error);
};
