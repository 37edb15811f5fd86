// Every text of the packaged localisation table, in every language, lays out in that
// language's font without a missing glyph.
#include <gtest/gtest.h>

#include <string>

#include "core/localisation/CsvLoader.h"
#include "engine/core/World.h"
#include "engine/render/TextLayout.h"

TEST(GlyphCoverage, EveryTextOfTheTableHasAGlyphForEveryCharacter) {
    CsvLoader loader;
    ASSERT_TRUE(loader.LoadCsv());
    engine::FontLibrary& fonts = engine::FontLibrary::of(engine::World::current());
    std::size_t texts = 0;
    for (const char* code : {"en", "fr", "de", "es", "ko", "ja", "zh"}) {
        const std::string c = code;
        engine::TextSettings settings;
        settings.family = c == "ko" || c == "ja" || c == "zh" ? engine::FontFamily::Cjk : engine::FontFamily::Latin;
        const auto table = loader.GetDictionaryValues(code);
        EXPECT_GT(table.size(), 100u) << code;
        for (const auto& [key, text] : table) {
            engine::TextLayoutResult r;
            // Bold too: CJK bold is synthetic, Latin bold a face of its own.
            engine::TextLayout::Generate(fonts, "<b>" + text + "</b> " + text, settings, {600, 400}, r);
            std::string missing;
            for (const char32_t m : r.missing) missing += " U+" + std::to_string(static_cast<unsigned>(m));
            EXPECT_TRUE(r.missing.empty()) << code << " " << key << " misses" << missing;
            ++texts;
        }
    }
    EXPECT_GT(texts, 700u);
}
