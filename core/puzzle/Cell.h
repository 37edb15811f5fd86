// One cell of a puzzle's target shape, linked to the cells of the same level around it.
#pragma once

#include <optional>

#include "core/base/Entity.h"
#include "engine/io/Json.h"
#include "engine/math/Types.h"
#include "core/puzzle/Neighbors.h"

namespace Tessorin {

class Cell : public Entity {
public:
    engine::Vector3 localPos{0};
    engine::Vector3Int coordinates{0};
    bool occupied = false;
    Neighbors<Cell> n;

    // The coordinates as [x, y, z].
    engine::Json ToJSON() const;
    // localPos from "localPos" and occupied from "occupied"; coordinates stay zero.
    static std::optional<Cell> FromJson(const engine::Json& json);
};

}  // namespace Tessorin
