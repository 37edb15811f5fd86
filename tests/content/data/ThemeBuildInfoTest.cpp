// The colour themes and the build number read as their readers expect them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "engine/io/Resources.h"
#include "tests/content/data/ContentFiles.h"

namespace {

TEST(ColorThemes, TheThreeBuiltInThemesHoldEveryThemeValue) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> colours{
        {"environment", {"groundColor", "skyColor", "ambientLightColor"}},
        {"puzzle", {"faceColor", "puzzleBaseSurface", "puzzleBaseEdge", "puzzleBoundsSurfaceColor", "puzzleBoundsEdgeColor",
                    "gridSolvedColor", "gridUnsolvedColor"}},
        {"player", {"pincers"}},
        {"UI", {"buttonHoverColor", "buttonColor", "buttonLightColor", "contentColor", "contentLightColor",
                "contentVeryLightColor"}}};
    for (const auto* name : {"Themes/LightTheme", "Themes/DarkTheme", "Themes/PassthroughTheme"}) {
        SCOPED_TRACE(name);
        auto file = engine::Resources::find(name);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->extension(), ".ctf");
        const engine::Json theme = content::readJson(name);
        ASSERT_TRUE(theme.is_object());
        for (const auto& [group, keys] : colours)
            for (const auto* key : keys) {
                const engine::Json& c = theme.at(group).at(key);
                for (const auto* channel : {"r", "g", "b"}) {
                    ASSERT_TRUE(c.at(channel).is_number_integer()) << key;
                    EXPECT_GE(c[channel].get<int>(), 0);
                    EXPECT_LE(c[channel].get<int>(), 255);
                }
            }
        // The reader takes one value for both the shadow strength and the fill light, spelled so.
        for (const auto* key : {"directionalLightAngle", "directionalLightIntensity", "showdowIntensity"})
            EXPECT_TRUE(theme.at("environment").at(key).is_number()) << key;
    }
    EXPECT_TRUE(content::readJson("Themes/PassthroughTheme").at("passthrough").at("usingPassthrough").get<bool>());
}

TEST(BuildInfo, TheBuildWritesTheBuildNumberFirstInTheResources) {
    auto text = engine::Resources::loadText("BuildInfo");
    ASSERT_TRUE(text.has_value());
    std::string s = *text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    int number = -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
    EXPECT_EQ(ec, std::errc{});
    EXPECT_EQ(end, s.data() + s.size());
    EXPECT_GE(number, 0);
}

}  // namespace
