// The report's pictures: each listed puzzle drawn again from every view matches the
// committed PNG within the golden tolerance (a software rasteriser differs by a few levels
// between versions), and the folder holds no picture the catalogue no longer lists. After a
// change to a listed shape, run puzzlepictures and commit what it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "devtools/puzzlepictures/ShapePictures.h"
#include "tests/render_gl/OffscreenGl.h"

namespace {

const std::filesystem::path kResources = std::filesystem::path(TESS_SOURCE_DIR) / "resources";

std::vector<std::string> listedPuzzles() {
    std::ifstream in(std::filesystem::path(TESS_SOURCE_DIR) / "devtools/puzzlegen/catalogue.json");
    return ReportPictures::listed(nlohmann::ordered_json::parse(in, nullptr, true, true));
}

}  // namespace

using ReportPictureTest = OffscreenGl;

TEST_F(ReportPictureTest, EveryListedShapeFromEveryViewMatchesTheCommittedPicture) {
    const auto listed = listedPuzzles();
    ASSERT_FALSE(listed.empty());
    for (const std::string& file : listed) {
        SCOPED_TRACE(file);
        std::string why;
        const auto level = ShapePictures::read(kResources / "Puzzles" / (file + ".json"), why);
        ASSERT_TRUE(level) << why;
        for (ReportPictures::View view : ReportPictures::kViews) {
            engine::World own;
            engine::Graphics::of(own).setBackend(backend.get());
            engine::Image picture;
            ASSERT_TRUE(ShapePictures::draw(own, *level, view, picture));
            ExpectGoldenPicture(picture, kResources / ReportPictures::path(file, view), backend->renderer());
        }
    }
}

TEST(ReportPictureFolder, HoldsOnlyThePicturesOfListedShapes) {
    std::set<std::filesystem::path> expected, found;
    for (const std::string& file : listedPuzzles())
        for (ReportPictures::View view : ReportPictures::kViews) expected.insert(ReportPictures::path(file, view));
    const std::filesystem::path folder = kResources / ReportPictures::kFolder;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        found.insert(std::filesystem::relative(f.path(), kResources));
    EXPECT_EQ(found, expected);
}
