/*
 * Answers the two questions PieceView asks when a piece is released: which segment to anchor by,
 * and which grid axes its up and forward should snap to. The segment search refreshes proximity as
 * it goes, so the anchor it returns already holds the cell to snap to. The axis search works on
 * directions alone and changes nothing.
 */
#include "play/PieceFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/Globals.h"
#include "core/base/RandomUtils.h"
#include "engine/core/SceneObject.h"
#include "play/Grid.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"

namespace {
float AngleDegrees(const engine::Vector3& a, const engine::Vector3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos gives NaN; the clamp prevents
    // that.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}
}  // namespace

PieceFunctions::PieceFunctions(PieceView* pieceView, Grid* grid) : _pieceView(pieceView), grid(grid) {}

PieceSegment* PieceFunctions::GetMostSnappableElement(bool alwaysReturnElement) {
    float bound = alwaysReturnElement ? std::numeric_limits<float>::infinity() : Globals::GridSize;
    PieceSegment* candidate = nullptr;
    for (auto [key, segment] : _pieceView->segments) {
        segment->UpdateProximityValue();
        if (segment->distanceToClosestGridCell < bound) {
            candidate = segment;
            bound = segment->distanceToClosestGridCell;
        }
    }
    return candidate;
}

engine::Vector3 PieceFunctions::GetClosestGlobalAxis(const engine::Vector3& f, bool excludeParallelAxis,
                                                     const engine::Vector3& parallelAxis) const {
    const engine::Transform& t = grid->transform();
    const engine::Vector3 axes[6] = {t.forward(), t.right(), t.up(), -t.forward(), -t.right(), -t.up()};
    engine::Vector3 best = axes[0];
    float bar = 90.0f;
    for (int i = 0; i < 6; ++i) {
        const float a = AngleDegrees(axes[i], f);
        // i % 3 maps an opposite to its base axis, so i = 4 (minus right) is tested as right and
        // both directions drop out together.
        if (a < bar && !(excludeParallelAxis && RandomUtils::IsParallel(axes[i % 3], parallelAxis))) {
            best = axes[i];
            bar = a;
        }
    }
    return best;
}
