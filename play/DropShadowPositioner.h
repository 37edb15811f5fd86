// A piece's soft shadow on the floor or table under it, shown only while passthrough is on
// (the room needs the grounding; the virtual room has its own lighting). It sits at the
// middle of the piece's bounds, measured again a few frames after the piece's segments
// change, and lays its image, as wide as the bounds' diagonal, just above the surface
// below, darkest up close and faded out from 0.4 up.
#pragma once

#include <cstdint>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/physics/RaycastHit.h"

class PieceSegment;
class PieceView;
namespace engine {
class SpriteRenderer;
}

class DropShadowPositioner : public StateBehaviour {
public:
    static constexpr float MaxOpacity = 0.65f;
    static constexpr float HeightAboveFloor = 0.0075f;

    engine::Ref<engine::SpriteRenderer> renderer;  // the shadow image; its forward axis is its back
    engine::Ref<PieceView> piece;
    // Scene settings.
    std::uint32_t floor = 0;
    float shadowMinDist = 0.4f;  // at and above this height the shadow has faded out
    float shadowMaxDist = 0.1f;  // at and below it the shadow is darkest

    // The opacity at height `d` above the surface.
    float Opacity(float d) const;

protected:
    void onStarted() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onDestroyed() override;

private:
    void SubscribeToPieceUpdates();
    void UpdateBounds();
    float GetDistToFloor();
    void FaceDown();
    void Show(bool shown);
    engine::Routine WaitAndRecalcBounds();
    bool Passthrough();

    engine::Bounds _bounds;
    engine::RaycastHit _hit;
    bool _dirty = false;
    engine::Connection _added, _removed;
};
