/*
 * Checks asset lookup by path across two root folders. A fixture writes real files under a
 * temporary folder and registers both roots, overlay first, before each test body. The file texts
 * name their root, so an expected value also tells which root answered. The roots are set through
 * a static call, so they are shared state that SetUp replaces for every test here.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

// An ofstream does not create folders and fails without throwing, so the parents are made first.
// Binary mode keeps "\n" a single byte on every platform.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Two roots: an overlay with a generated BuildInfo and one override, then the package.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        overlay = tmp.path() / "overlay";
        package = tmp.path() / "package";
        write(overlay / "BuildInfo.txt", "512");
        write(overlay / "Puzzles" / "b.json", "overlay b");
        write(package / "Puzzles" / "a.json", "package a");
        write(package / "Puzzles" / "b.json", "package b");
        write(package / "Puzzles" / "wip" / "c.json", "package c");
        write(package / "Puzzles" / ".hidden", "x");
        write(package / "TessorinLocalisation - Export.csv", "key,en\n");
        // Same name as the overlay's file with another text: reading 512 and not 1 shows that the
        // overlay was used.
        write(package / "BuildInfo.txt", "1");
        Resources::setRoots({overlay, package});
    }
    TempPersistentData tmp;
    std::filesystem::path overlay, package;
};

}  // namespace

TEST_F(ResourcesTest, PathsWithoutExtensionFindTheAsset) {
    EXPECT_EQ(Resources::loadText("Puzzles/a"), "package a");
    EXPECT_EQ(Resources::loadText("Puzzles/a.json"), "package a");
    EXPECT_EQ(Resources::loadText("TessorinLocalisation - Export"), "key,en\n");
    EXPECT_EQ(Resources::loadText("Puzzles/wip/c"), "package c");
    const auto bytes = Resources::loadBytes("BuildInfo");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "512");
}

TEST_F(ResourcesTest, EarlierRootsWin) {
    EXPECT_EQ(Resources::loadText("BuildInfo"), "512");
    EXPECT_EQ(Resources::loadText("Puzzles/b"), "overlay b");
}

TEST_F(ResourcesTest, MissingAndEscapingPathsFindNothing) {
    EXPECT_FALSE(Resources::loadText("Puzzles/nope").has_value());
    EXPECT_FALSE(Resources::exists("Puzzles/c"));  // only under wip/
    EXPECT_FALSE(Resources::exists("Puzzles"));    // a folder is no asset
    EXPECT_FALSE(Resources::exists(""));
    // The file exists one level above both roots, so "../secret" would reach it if followed. The
    // false results then come from the path itself, not from an absent file.
    write(tmp.path() / "secret.txt", "s");
    log::Capture capture;
    EXPECT_FALSE(Resources::exists("../secret"));
    EXPECT_FALSE(Resources::exists((tmp.path() / "secret.txt").string()));
    EXPECT_TRUE(capture.contains(log::Level::Warning, "[Resources]"));
}

TEST_F(ResourcesTest, ListingMergesRootsInNameOrder) {
    auto names = [](const std::vector<Resources::Entry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.path);
        return out;
    };
    // b.json lies in both roots but is listed once, and .hidden is left out. Without the second
    // argument the subfolder wip is not entered.
    EXPECT_EQ(names(Resources::list("Puzzles")), (std::vector<std::string>{"Puzzles/a", "Puzzles/b"}));
    const auto all = Resources::list("Puzzles", true);
    EXPECT_EQ(names(all), (std::vector<std::string>{"Puzzles/a", "Puzzles/b", "Puzzles/wip/c"}));
    EXPECT_EQ(all[1].file, overlay / "Puzzles" / "b.json");
    EXPECT_EQ(all[2].name, "c");
    EXPECT_TRUE(Resources::list("Nothing").empty());
}
