// The colour themes, the piece material catalogue and the build number read as their
// readers expect them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "engine/io/Resources.h"
#include "tests/content/data/ContentFiles.h"

namespace {

// The text comes in by value, so the caller's string keeps its case. The cast to unsigned char is
// needed because std::tolower is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(ColorThemes, TheThreeBuiltInThemesHoldEveryThemeValue) {
    // Each entry pairs an object in the theme document with the colour keys it must hold. A new
    // colour belongs under its own group, because the loop below looks it up as group, then key.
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
                    // The type is checked before the value is read as an int: a channel of 0.5
                    // would otherwise be cut to 0 and pass the range check. Stopping here also
                    // keeps the reads below on a channel that is known to exist.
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

TEST(PieceMaterials, TheCatalogueHasThePlainColourAndEveryMaterialPuzzlesName) {
    const engine::Json catalogue = content::readJson("PieceMaterials/PieceMaterials");
    ASSERT_TRUE(catalogue.is_object());
    std::set<std::string> keys;
    // Colours are RRGGBB texts, as in puzzle documents.
    auto isHex6 = [](const std::string& t) {
        // The length test demands exactly six digits, so "FF8000" passes, while "#FF8000" with
        // seven characters and "F80" with three fail. Either letter case is accepted.
        return t.size() == 6 && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    };
    // An entry needs both a lit and an unlit variant, each with its own shader and colour. The
    // finger colour sits beside the two variants and is shared by them.
    auto checkEntry = [&](const engine::Json& e) {
        for (const auto* kind : {"standard", "unlit"}) {
            EXPECT_TRUE(e.at(kind).at("shader").is_string()) << kind;
            EXPECT_TRUE(isHex6(e.at(kind).at("color").get<std::string>())) << kind;
        }
        EXPECT_TRUE(isHex6(e.at("fingerColor").get<std::string>()));
    };
    // The default entry is checked for its form only. Its name does not go into keys, so a puzzle
    // cannot rely on it as a named material.
    checkEntry(catalogue.at("defaultMaterial"));
    for (const auto& e : catalogue.at("materials")) {
        checkEntry(e);
        // Keys are compared in lower case, so "Wood" and "wood" would count as the same key and
        // the second insert would return false.
        EXPECT_TRUE(keys.insert(lower(e.at("key").get<std::string>())).second) << "key twice: " << e["key"];
    }
    EXPECT_TRUE(keys.count("color"));  // the plain colour material the views ask for
    for (const std::string& name : content::puzzleNames()) {
        const engine::Json doc = content::readJson("Puzzles/" + name);
        for (const auto& piece : doc.at("pieces")) {
            // Naming a material is optional for a piece; one without the field is passed over.
            if (!piece.contains("material")) continue;
            EXPECT_TRUE(keys.count(lower(piece["material"].get<std::string>()))) << name << ": " << piece["material"];
        }
    }
}

TEST(BuildInfo, TheBuildWritesTheBuildNumberFirstInTheResources) {
    auto text = engine::Resources::loadText("BuildInfo");
    ASSERT_TRUE(text.has_value());
    std::string s = *text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    // std::from_chars leaves the number untouched when it finds no digits, so the -1 makes the
    // range check fail as well.
    int number = -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
    EXPECT_EQ(ec, std::errc{});
    // The whole trimmed text must be the number. "42" followed by a newline passes, but "42 beta"
    // parses as 42 and stops two characters in, which fails here.
    EXPECT_EQ(end, s.data() + s.size());
    EXPECT_GE(number, 0);
}

}  // namespace
