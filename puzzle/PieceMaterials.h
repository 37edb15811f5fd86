// The piece material catalogue: material keys as puzzle documents name them, each with a
// lit material (pieces in play), an unlit one (miniatures, flat views) and the plain colour
// that stands for it. Keys match ignoring letter case; the first match wins and an unknown
// key gives the default entry.
//
// Packaged as the JSON resource "PieceMaterials/PieceMaterials":
//   {"defaultMaterial": <entry>, "materials": [<entry>, ...]}
//   <entry>    = {"key": "wood", "standard": <material>, "unlit": <material>, "fingerColor": "RRGGBB"}
//   <material> = {"name": "WoodLit", "shader": "Standard", "color": "RRGGBB", "texture": "Textures/wood"}
// Every member but "key" may be left out ("shader" defaults to "Standard" for the lit and
// "Unlit" for the unlit material); an entry that does not read is skipped with a log line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"

namespace Tessorin {

enum class MaterialType { Standard = 0, Unlit = 1 };

class PieceMaterial {
public:
    std::string key;
    engine::MaterialPtr standard;
    engine::MaterialPtr unlit;
    engine::Color fingerColor{1, 1, 1, 1};

    const engine::MaterialPtr& Get(MaterialType type) const { return type == MaterialType::Standard ? standard : unlit; }
};

class PieceMaterials {
public:
    PieceMaterial defaultMaterial;
    std::vector<PieceMaterial> materials;

    // A catalogue with only a plain white default entry.
    PieceMaterials();
    // Reads the catalogue document; entries that do not read are skipped with a log line.
    static PieceMaterials FromJson(const engine::Json& json);

    // Null or empty keys and unknown keys give the default entry's material.
    const engine::MaterialPtr& GetMaterial(std::string_view key, MaterialType type) const;
    engine::Color GetColor(std::string_view key) const;

private:
    const PieceMaterial* find(std::string_view key) const;
};

}  // namespace Tessorin
