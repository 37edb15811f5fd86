// The packaged material catalogue reads with the game's material finder and has an entry
// for the plain colour and for every material a packaged puzzle names.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "puzzle/Loading.h"
#include "puzzle/MaterialFinder.h"
#include "tests/content/data/ContentFiles.h"

namespace {

using Tessorin::MaterialFinder;
using Tessorin::MaterialType;

TEST(PieceMaterials, EveryMaterialPuzzlesNameAndThePlainColourHaveTheirOwnEntry) {
    engine::log::Capture log;
    MaterialFinder::Unload();
    const engine::MaterialPtr defaultLit = MaterialFinder::GetMaterial("", MaterialType::Standard);
    const engine::MaterialPtr defaultUnlit = MaterialFinder::GetMaterial("", MaterialType::Unlit);
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 0u);  // every entry reads

    std::set<std::string> keys{"color", "Color"};  // the views ask for the plain colour so
    for (const std::string& name : content::puzzleNames()) {
        const engine::Json doc = Loading::LoadPuzzleJsonIntoString(name);
        for (const auto& piece : doc.at("pieces"))
            if (piece.contains("material")) keys.insert(piece["material"].get<std::string>());
    }
    EXPECT_GT(keys.size(), 3u);
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_NE(MaterialFinder::GetMaterial(key, MaterialType::Standard), defaultLit);
        EXPECT_NE(MaterialFinder::GetMaterial(key, MaterialType::Unlit), defaultUnlit);
    }
    MaterialFinder::Unload();
}

}  // namespace
