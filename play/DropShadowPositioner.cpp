/*
 * Segment events and passthrough changes only raise a dirty flag; the next frame turns it into one
 * delayed measuring routine, which moves this object to the centre of the piece's bounds and
 * scales the image. With passthrough on, each frame casts a ray down from that centre and sets the
 * image's opacity, height and facing from it. The piece's events stay connected only while
 * passthrough is on, and puzzleSong mode requests no new measurement.
 */
#include "play/DropShadowPositioner.h"

#include <algorithm>

#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "play/PieceView.h"

bool DropShadowPositioner::Passthrough() {
    const State* s = state();
    return s && s->settings.passthrough.Get();
}

void DropShadowPositioner::onStarted() {
    _bounds = {};
    if (State* s = state()) connections() += s->settings.passthrough.OnChanged.subscribe([this] { SubscribeToPieceUpdates(); });
    SubscribeToPieceUpdates();
    UpdateBounds();
}

void DropShadowPositioner::onDestroyed() {
    _added.disconnect();
    _removed.disconnect();
}

void DropShadowPositioner::SubscribeToPieceUpdates() {
    // Dropping the old pair first keeps repeated passthrough changes from stacking up
    // subscriptions.
    _added.disconnect();
    _removed.disconnect();
    PieceView* p = piece.get();
    if (!p || !Passthrough()) return;
    // Segments may have changed unheard while passthrough was off (a pooled piece taken again).
    UpdateBounds();
    _added = p->OnAdded.subscribe([this](PieceSegment*) { UpdateBounds(); });
    _removed = p->OnRemoved.subscribe([this](PieceSegment*) { UpdateBounds(); });
}

void DropShadowPositioner::UpdateBounds() {
    const State* s = state();
    if (s && s->gameState.mode() == Mode::puzzleSong) return;
    _dirty = true;
}

// With the default distances, d = 0.25 is halfway through the fade: 0.65 * (1 - 0.5) = 0.325.
float DropShadowPositioner::Opacity(float d) const {
    return MaxOpacity * (1.0f - engine::clamp01((d - shadowMaxDist) / (shadowMinDist - shadowMaxDist)));
}

void DropShadowPositioner::onFrame() {
    if (_dirty) {
        // Stopping a routine that is still waiting makes a burst of changes end in one
        // measurement, taken after the last of them.
        stopAllRoutines();
        startRoutine(WaitAndRecalcBounds());
        _dirty = false;
    }
    engine::SpriteRenderer* image = renderer.get();
    if (!image) return;
    if (!Passthrough()) {
        Show(false);
        return;
    }
    const float d = GetDistToFloor();
    if (d > shadowMinDist) {
        Show(false);
        return;
    }
    engine::Color c = image->color();
    c.a = Opacity(d);
    image->setColor(c);
    Show(true);
    FaceDown();
    const engine::Vector3 p = transform().position();
    // p.y - d is the surface's height: a centre at 1.0 with d = 0.25 puts the image at 0.7575.
    image->transform().setPosition({p.x, p.y - d + HeightAboveFloor, p.z});
}

void DropShadowPositioner::onAfterFrame() {
    if (Passthrough()) FaceDown();
}

// No surface within reach: the floor is taken as the plane y = 0.
float DropShadowPositioner::GetDistToFloor() {
    const engine::Vector3 p = transform().position();
    if (engine::Physics::of(world()).raycast({p, engine::Vec3::down}, _hit, shadowMinDist + 0.25f, floor))
        return _hit.distance;
    return p.y;
}

void DropShadowPositioner::FaceDown() {
    engine::SpriteRenderer* image = renderer.get();
    if (!image) return;
    engine::Transform& t = image->transform();
    // The shortest turn from the present forward axis to straight down, applied in world space on
    // top of the current rotation.
    t.setRotation(engine::fromToRotation(t.forward(), engine::Vec3::down) * t.rotation());
}

void DropShadowPositioner::Show(bool shown) {
    if (engine::SpriteRenderer* image = renderer.get(); image && image->enabled() != shown) image->setEnabled(shown);
}

// Waiting by sibling index spreads the measuring of pieces changed in one frame.
engine::Routine DropShadowPositioner::WaitAndRecalcBounds() {
    // A piece at sibling index 3 is measured three frames later, one at index 0 at once.
    for (std::size_t i = transform().siblingIndex(); i > 0; --i) co_await engine::next_frame();
    PieceView* p = piece.get();
    if (!p) co_return;
    _bounds = p->GetBounds();
    transform().setPosition(_bounds.center);
    const float l = engine::magnitude(_bounds.size());
    if (engine::SpriteRenderer* image = renderer.get()) image->transform().setLocalScale({l, l, 1.0f});
}
