/*
 * Builds the material catalogue from its JSON document and answers lookups by key. FromJson passes
 * the default entry and each list entry through readEntry, which reads both materials with
 * readMaterial. An entry is taken whole or not at all, while the rest of the catalogue still
 * loads. Lookups search the list in order and fall back to the default entry.
 */
#include "puzzle/PieceMaterials.h"

#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "core/puzzle/JsonUtils.h"

using engine::Json;

namespace Tessorin {

namespace {

// Compares byte by byte. The casts matter because tolower is undefined for negative values, which
// a plain char can hold for bytes above 127.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An empty result means the JSON is wrong; a missing material is not an error. With null JSON and
// the key "wood", the result is a material named "wood" with the default shader and no colour or
// texture set.
std::optional<engine::MaterialPtr> readMaterial(const Json& json, const char* defaultShader, const std::string& key) {
    // Has three outcomes: the fallback when the member is absent, its text when it is a string,
    // and nullopt for another type, which makes the whole material fail.
    auto text = [&](const char* member, std::string fallback) -> std::optional<std::string> {
        const Json& v = JsonUtils::Member(json, member);
        if (v.is_null()) return fallback;
        if (!v.is_string()) return std::nullopt;
        return v.get<std::string>();
    };
    if (!json.is_null() && !json.is_object()) return std::nullopt;
    auto shader = text("shader", defaultShader), name = text("name", key), color = text("color", ""),
         texture = text("texture", "");
    if (!shader || !name || !color || !texture) return std::nullopt;
    auto material = std::make_shared<engine::Material>(*shader, *name);
    if (!color->empty()) {
        auto c = JsonUtils::ColorFromHex(*color);
        if (!c) return std::nullopt;
        material->setColor(*c);
    }
    if (!texture->empty()) material->setTexture(engine::Material::kMainTexture, *texture);
    return material;
}

// Only the key is required, so {"key": "wood"} alone is a complete entry with two plain materials
// and a white finger colour. One bad colour in either material or in the finger colour drops the
// whole entry.
std::optional<PieceMaterial> readEntry(const Json& json) {
    const Json& key = JsonUtils::Member(json, "key");
    if (!key.is_string()) return std::nullopt;
    PieceMaterial entry;
    entry.key = key.get<std::string>();
    auto standard = readMaterial(JsonUtils::Member(json, "standard"), "Standard", entry.key);
    auto unlit = readMaterial(JsonUtils::Member(json, "unlit"), "Unlit", entry.key);
    if (!standard || !unlit) return std::nullopt;
    entry.standard = *standard;
    entry.unlit = *unlit;
    const Json& finger = JsonUtils::Member(json, "fingerColor");
    if (!finger.is_null()) {
        auto c = finger.is_string() ? JsonUtils::ColorFromHex(finger.get<std::string>()) : std::nullopt;
        if (!c) return std::nullopt;
        entry.fingerColor = *c;
    }
    return entry;
}

}  // namespace

// Both default materials are created here, so a lookup that finds nothing has a material to return
// even if no document was read.
PieceMaterials::PieceMaterials() {
    defaultMaterial.key = "default";
    defaultMaterial.standard = std::make_shared<engine::Material>("Standard", "default");
    defaultMaterial.unlit = std::make_shared<engine::Material>("Unlit", "default");
}

PieceMaterials PieceMaterials::FromJson(const Json& json) {
    PieceMaterials catalogue;
    const Json& def = JsonUtils::Member(json, "defaultMaterial");
    if (!def.is_null()) {
        // When the default entry does not read, the one made by the constructor stays in place.
        if (auto entry = readEntry(def))
            catalogue.defaultMaterial = std::move(*entry);
        else
            engine::log::warning("[PieceMaterials] Skipping the default entry: it does not read");
    }
    const Json& list = JsonUtils::Member(json, "materials");
    if (list.is_array()) {
        for (const Json& e : list) {
            if (auto entry = readEntry(e))
                catalogue.materials.push_back(std::move(*entry));
            else
                engine::log::warning("[PieceMaterials] Skipping entry " + e.dump() + ": it does not read");
        }
    } else if (!list.is_null()) {
        // A list of the wrong type is logged and skipped, but a default entry read above is kept.
        // A missing list passes without a warning.
        engine::log::warning("[PieceMaterials] Skipping \"materials\": not an array");
    }
    return catalogue;
}

// The pointer goes into the materials vector, so it holds only until that vector changes. The
// default entry is not searched: its key plays no part in matching.
const PieceMaterial* PieceMaterials::find(std::string_view key) const {
    for (const PieceMaterial& m : materials)
        if (sameIgnoringCase(m.key, key)) return &m;
    return nullptr;
}

const engine::MaterialPtr& PieceMaterials::GetMaterial(std::string_view key, MaterialType type) const {
    const PieceMaterial* m = key.empty() ? nullptr : find(key);
    // Returns a reference into this catalogue, so the catalogue must outlive its use.
    return (m ? *m : defaultMaterial).Get(type);
}

engine::Color PieceMaterials::GetColor(std::string_view key) const {
    const PieceMaterial* m = find(key);
    return (m ? *m : defaultMaterial).fingerColor;
}

}  // namespace Tessorin
