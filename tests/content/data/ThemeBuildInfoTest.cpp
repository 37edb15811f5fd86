// The colour themes and the build number read as their readers expect them, and the
// themes' grids and secondary text stand out from what is behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/io/Resources.h"
#include "tests/content/data/ContentFiles.h"

namespace {

// Each table row pairs a JSON group with the colour keys it must hold. Lookups use at(), which
// throws on an absent group, key or channel, so a missing value fails the test instead of reading
// as a default.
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
        // The name carries no extension, so the check below pins which kind of file the lookup
        // settled on.
        auto file = engine::Resources::find(name);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->extension(), ".ctf");
        const engine::Json theme = content::readJson(name);
        ASSERT_TRUE(theme.is_object());
        for (const auto& [group, keys] : colours)
            for (const auto* key : keys) {
                const engine::Json& c = theme.at(group).at(key);
                for (const auto* channel : {"r", "g", "b"}) {
                    // Checked before the range, because get<int>() would quietly truncate a
                    // fraction such as 0.5 to 0 and let it pass.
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

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(int r, int g, int b) {
    // Undoes the sRGB encoding: channel 128 is 0.502 of full scale but only about 0.216 in linear
    // light.
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so a grey's luminance equals its linear channel value and white gives
    // 1.
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// Argument order does not matter. The 0.05 keeps black from dividing by zero and bounds the ratio:
// 1.05 / 0.05 = 21 at most, 1 for equal luminances.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double luminanceOf(const engine::Json& c) { return luminance(c.at("r"), c.at("g"), c.at("b")); }

TEST(ColorThemes, ContrastRatioFollowsTheGuidelinesFormula) {
    EXPECT_NEAR(contrast(luminance(0, 0, 0), luminance(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrast(luminance(128, 128, 128), luminance(255, 255, 255)), 3.95, 0.01);
}

TEST(ColorThemes, GridsAndSecondaryTextStandOutFromWhatIsBehindThem) {
    struct Case {
        const char* theme;
        const char* group;
        const char* key;
    };
    const std::vector<Case> cases{
        {"Themes/LightTheme", "puzzle", "gridSolvedColor"},      {"Themes/LightTheme", "puzzle", "gridUnsolvedColor"},
        {"Themes/LightTheme", "UI", "contentLightColor"},         {"Themes/LightTheme", "UI", "contentVeryLightColor"},
        {"Themes/PassthroughTheme", "puzzle", "gridSolvedColor"}, {"Themes/PassthroughTheme", "puzzle", "gridUnsolvedColor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + " " + c.key);
        const engine::Json theme = content::readJson(c.theme);
        const double colour = luminanceOf(theme.at(c.group).at(c.key));
        // Behind the passthrough theme is the room: anything from black to mid grey.
        std::vector<double> behind;
        // The presence of the group picks the backdrops, not the flag inside it. Both ends must
        // pass: 3:1 over black needs a luminance of at least 0.10, and over mid grey (0.216) then
        // at least about 0.75, so only light colours qualify.
        if (theme.contains("passthrough")) behind = {luminance(0, 0, 0), luminance(128, 128, 128)};
        else behind = {luminanceOf(theme.at("environment").at("skyColor"))};
        for (double b : behind) EXPECT_GE(contrast(colour, b), 3.0);
    }
}

TEST(BuildInfo, TheBuildWritesTheBuildNumberFirstInTheResources) {
    auto text = engine::Resources::loadText("BuildInfo");
    ASSERT_TRUE(text.has_value());
    // A copy, so trailing whitespace such as a final newline can be trimmed before parsing.
    std::string s = *text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    // from_chars leaves the value untouched on failure, so -1 also fails the last check.
    int number = -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
    EXPECT_EQ(ec, std::errc{});
    // The number must be the whole text: "417\n" passes, "417 x" stops early, and a leading space
    // is already a parse error.
    EXPECT_EQ(end, s.data() + s.size());
    EXPECT_GE(number, 0);
}

}  // namespace
