/*
 * Checks the lookup of piece materials by key, type and colour against a small catalogue,
 * including unknown keys and a missing catalogue. MaterialFinder keeps its catalogue in static
 * state, so each test starts and ends with Unload.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "puzzle/MaterialFinder.h"

using namespace Tessorin;

namespace {

class MaterialFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The roots are set before Unload, so the next lookup loads the catalogue from the
        // fixtures.
        engine::Resources::setRoots({std::string(TESS_SOURCE_DIR) + "/tests/puzzle/fixtures"});
        MaterialFinder::Unload();
    }
    void TearDown() override { MaterialFinder::Unload(); }
};

TEST_F(MaterialFinderTest, KeysMatchIgnoringCaseAndTheFirstWins) {
    engine::log::Capture log;
    EXPECT_EQ(MaterialFinder::GetMaterial("WOOD", MaterialType::Standard)->name, "WoodLit");
    EXPECT_EQ(MaterialFinder::GetMaterial("wood", MaterialType::Unlit)->name, "WoodUnlit");
    EXPECT_EQ(MaterialFinder::GetMaterial("wood", MaterialType::Standard)->getTexture("_MainTex"), "Textures/wood");
    // The red channel is the byte 8B hex, 139 / 255, or about 0.545.
    EXPECT_NEAR(MaterialFinder::GetMaterialColor("Wood").r, 0x8B / 255.0f, 1e-6f);
    EXPECT_EQ(MaterialFinder::GetMaterial("Color", MaterialType::Unlit)->shader, "UnlitColor");
    EXPECT_EQ(MaterialFinder::GetMaterial("color", MaterialType::Standard)->color(), (engine::Color{1, 0, 0, 1}));
    // The capture must exist before the first lookup, which loads the catalogue and logs this
    // entry. Skipping it leaves the other entries usable.
    EXPECT_TRUE(log.contains("[PieceMaterials] Skipping entry {\"key\":7}"));
}

TEST_F(MaterialFinderTest, UnknownAndEmptyKeysGiveTheDefault) {
    engine::log::Capture log;
    EXPECT_EQ(MaterialFinder::GetMaterial("", MaterialType::Standard)->name, "PlainLit");
    EXPECT_EQ(MaterialFinder::GetMaterial("marble", MaterialType::Unlit)->name, "PlainUnlit");
    EXPECT_EQ(MaterialFinder::GetMaterialColor("marble"), (engine::Color{1, 1, 1, 1}));
}

TEST_F(MaterialFinderTest, MissingCatalogueAnswersWithAPlainDefault) {
    engine::log::Capture log;
    engine::Resources::setRoots({std::string(TESS_SOURCE_DIR) + "/tests/puzzle/fixtures/Puzzles"});
    // The roots have changed since SetUp, so the finder is emptied again before it is asked.
    MaterialFinder::Unload();
    EXPECT_EQ(MaterialFinder::GetMaterial("wood", MaterialType::Standard)->shader, "Standard");
    EXPECT_EQ(MaterialFinder::GetMaterial("wood", MaterialType::Unlit)->shader, "Unlit");
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[MaterialFinder] Piece material catalogue not found"));
}

}  // namespace
