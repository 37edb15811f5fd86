// Looks up piece materials and their plain colours by key in the packaged catalogue
// (see PieceMaterials), loaded on first use and shared for the rest of the run (the
// current world's context holds it). A missing
// or malformed catalogue logs one error and answers every key with a plain white default.
#pragma once

#include <memory>
#include <string_view>

#include "puzzle/PieceMaterials.h"

namespace Tessorin {

class MaterialFinder {
public:
    static constexpr std::string_view MaterialLocResources = "PieceMaterials/";

    static const engine::MaterialPtr& GetMaterial(std::string_view name, MaterialType type);
    static engine::Color GetMaterialColor(std::string_view name);
    // Drops the held catalogue, as when the engine unloads it; the next lookup loads it again.
    static void Unload();

private:
    struct Held;
    static const PieceMaterials& catalogue();
};

}  // namespace Tessorin
