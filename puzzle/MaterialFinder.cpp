/*
 * Keeps one piece material catalogue in a service object and forwards lookups to it, loading the
 * catalogue when the slot is empty.
 */
#include "puzzle/MaterialFinder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "puzzle/Loading.h"

namespace Tessorin {

struct MaterialFinder::Held {
    std::unique_ptr<PieceMaterials> catalogue;
};

const PieceMaterials& MaterialFinder::catalogue() {
    // A reference to the held slot, so the assignments below fill the shared catalogue and not a
    // local copy.
    std::unique_ptr<PieceMaterials>& _pieceMaterials = engine::service<Held>().catalogue;
    if (!_pieceMaterials) {
        const std::string path = std::string(MaterialLocResources) + "PieceMaterials";
        auto text = engine::Resources::loadText(path);
        if (!text) {
            engine::log::error("[MaterialFinder] Piece material catalogue not found: " + path);
            // Storing a default catalogue fills the slot, so later lookups neither try the load
            // nor log the error again.
            _pieceMaterials = std::make_unique<PieceMaterials>();
        } else {
            engine::Json json = Loading::FromText(*text, path);
            _pieceMaterials = std::make_unique<PieceMaterials>(PieceMaterials::FromJson(json));
        }
    }
    return *_pieceMaterials;
}

// The reference points into the held catalogue and ends with Unload; copy the pointer to keep a
// material longer.
const engine::MaterialPtr& MaterialFinder::GetMaterial(std::string_view name, MaterialType type) {
    return catalogue().GetMaterial(name, type);
}

engine::Color MaterialFinder::GetMaterialColor(std::string_view name) { return catalogue().GetColor(name); }

void MaterialFinder::Unload() { engine::service<Held>().catalogue.reset(); }

}  // namespace Tessorin
